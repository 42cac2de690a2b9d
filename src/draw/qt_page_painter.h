// Printed pages painted for real: the page painter on a printer or on a PDF file. A PDF goes
// through the program's replace-by-rename: it takes the target's place only once complete, so a
// failed print leaves an existing file as it was, and what is not a regular file is refused.
#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/text_file.h"
#include "print/page_painter.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QIODevice;

namespace melnoka::ui {

class QtPagePainter : public melnoka::PagePainter {
 public:
  ~QtPagePainter() override;

  // A job on a printer of its own, set up for it. failure is the message of a failed job.
  static std::unique_ptr<QtPagePainter> OnPrinter(std::unique_ptr<QPrinter> printer, const std::string& failure);
  // A PDF document for fileName (the file is replaced only when the document is complete, and
  // only when mode allows a file of that name to be replaced).
  static std::unique_ptr<QtPagePainter> ToPdf(const std::string& fileName, const QPageSize& paper, int orientation,
                                              melnoka::TargetMode mode = melnoka::TargetMode::ReplaceExisting);

  void SetOrientation(int orientation) override;
  void SetScale(double scale, int width, int height) override;
  void SetFont(bool bold, double points) override;
  void SetLineWidth(int width) override;
  void PrintText(double x, double y, const std::string& text) override;
  void Rectangle(double x1, double y1, double x2, double y2, melnoka::Colour colour) override;
  void NewPage() override;
  bool EndDoc() override;
  bool Failed() const override { return failed_; }
  std::string Failure() const override;

  // A picture filling as much of the printable area as it can, in proportion, at its top.
  void DrawImage(const QImage& image);

  int PagesStarted() const { return pages_; }

 private:
  QtPagePainter() = default;
  bool Ready();  // starts the document or the pending page before anything is drawn
  QPointF At(double x, double y) const;
  void CheckDevice();
  void StartPdf(QIODevice* out, const QPageSize& paper, int orientation);

  QPagedPaintDevice* device_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  class PdfFile;
  std::unique_ptr<PdfFile> file_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  std::string failure_;
  int orientation_ = 0;  // 0 leaves the device's own
  bool begun_ = false, pagePending_ = false, failed_ = false, ended_ = false;
  int pages_ = 0;
  // Units to device pixels, and where unit (0, 0) lies.
  double unitScale_ = 1, pixelsPerUnit_ = 1, originX_ = 0, originY_ = 0;
  QFont font_;
  double lineWidth_ = 1;
  // What the painter holds, so a font or pen is handed to it only when it changes, and the
  // font's measures are taken once for each font.
  bool fontApplied_ = false;
  double ascent_ = 0;
  enum class PenNow { None, Text, Box } pen_ = PenNow::None;
  const QPen textPen_{QColor(Qt::black)};
  QPen boxPen_;  // the last box pen made, for its colour and width
  melnoka::Colour boxPenColour_ = 0;
  double boxPenWidth_ = -1;
  // What waits to be drawn: boxes of one pen, or glyphs of one face, that came one after
  // another. Drawn together they take one change of pen and one text object, not one each.
  QList<QRectF> boxes_;
  melnoka::Colour boxColour_ = 0;
  double boxWidth_ = 0;
  QRawFont glyphFont_;
  QList<quint32> glyphIndexes_;
  QList<QPointF> glyphPositions_;
  void DrawBoxes();
  void DrawGlyphs();
  void DrawPending();
  void TextPen();
  // Each text of each font shaped once: the same numbers and signs come back on every grid.
  struct Shaped {
    QList<QGlyphRun> runs;
    double baseline = 0;  // of the runs' own line
  };
  std::unordered_map<std::string, Shaped> shaped_;  // by font and text (see Shaped)
  std::string fontKey_;                             // of the font applied
  std::string key_;                                 // the font and text looked up, kept for its room
  // The shaped text when it has come before in this font, else nullptr (the text is then
  // drawn as it is, and remembered as seen).
  const Shaped* ShapedAgain(const std::string& text);
  std::unordered_set<std::string> seen_;
  std::unordered_map<std::string, double> ascents_;  // of each font applied, by its key
};

}  // namespace melnoka::ui
