// A page painter that keeps every operation, page by page, so tests can assert the figures
// of printed pages.
#pragma once

#include <string>
#include <vector>

#include "print/page_painter.h"

namespace melnoka::testing {

struct PaintOp {
  enum Kind { Orientation, Scale, Font, LineWidth, Text, Box } kind;
  double x = 0, y = 0, x2 = 0, y2 = 0;  // Scale: x = scale, x2 = width units, y2 = height units
  std::string text;
  bool bold = false;
  double points = 0;
  Colour colour = 0;
};

class RecordingPainter : public PagePainter {
 public:
  std::vector<std::vector<PaintOp>> pages;  // only pages that something was drawn on
  std::vector<PaintOp> settings;            // every orientation and scale, in order
  bool ended = false;
  bool failAt = false;   // fails the device at the first drawing
  bool failEnd = false;  // EndDoc reports failure

  void SetOrientation(int o) override { Keep({PaintOp::Orientation, double(o)}); }
  void SetScale(double scale, int width, int height) override {
    PaintOp op{PaintOp::Scale, scale};
    op.x2 = scale * width;
    op.y2 = scale * height;
    Keep(op);
  }
  void SetFont(bool bold, double points) override {
    PaintOp op{PaintOp::Font};
    op.bold = bold;
    op.points = points;
    Keep(op);
  }
  void SetLineWidth(int w) override { Keep({PaintOp::LineWidth, double(w)}); }
  void PrintText(double x, double y, const std::string& t) override {
    PaintOp op{PaintOp::Text, x, y};
    op.text = t;
    Draw(op);
  }
  void Rectangle(double x1, double y1, double x2, double y2, Colour c) override {
    PaintOp op{PaintOp::Box, x1, y1, x2, y2};
    op.colour = c;
    Draw(op);
  }
  void NewPage() override { pagePending_ = true; }
  bool EndDoc() override {
    ended = true;
    return !failEnd && !failed_;
  }
  bool Failed() const override { return failed_; }
  std::string Failure() const override { return failed_ || failEnd ? "Printer failure" : ""; }

  // Texts of a page in drawing order.
  std::vector<PaintOp> Texts(std::size_t page) const { return Of(page, PaintOp::Text); }
  std::vector<PaintOp> Boxes(std::size_t page) const { return Of(page, PaintOp::Box); }
  std::vector<PaintOp> Of(std::size_t page, PaintOp::Kind kind) const {
    std::vector<PaintOp> out;
    if (page < pages.size())
      for (const auto& op : pages[page])
        if (op.kind == kind) out.push_back(op);
    return out;
  }
  // The text ops whose text is exactly t, over all pages.
  const PaintOp* FindText(const std::string& t) const {
    for (const auto& page : pages)
      for (const auto& op : page)
        if (op.kind == PaintOp::Text && op.text == t) return &op;
    return nullptr;
  }

 private:
  void Keep(const PaintOp& op) {
    if (op.kind == PaintOp::Orientation || op.kind == PaintOp::Scale) settings.push_back(op);
    current_.push_back(op);
  }
  void Draw(const PaintOp& op) {
    if (failAt) failed_ = true;
    if (pages.empty() || pagePending_) {
      pages.emplace_back(std::move(current_));
      current_.clear();
      pagePending_ = false;
    }
    // Settings made since the last drawing belong to this page.
    for (auto& s : current_) pages.back().push_back(s);
    current_.clear();
    pages.back().push_back(op);
  }
  std::vector<PaintOp> current_;
  bool pagePending_ = false;
  bool failed_ = false;
};

}  // namespace melnoka::testing
