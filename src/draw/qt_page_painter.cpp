#include "draw/qt_page_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>

#include "core/build_settings.h"
#include "draw/print_job.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

namespace {

// Printers draw their lines in device dots; a width is taken as dots of a 600 dpi printer.
constexpr double kLineDotsPerInch = 600;

constexpr qsizetype kShapedTexts = 256;

QPageLayout::Orientation OrientationOf(int orientation) {
  return orientation == melnoka::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

// The PDF's bytes on their way into the target: the writer's temporary file behind a device
// the PDF writer can write to, one piece after another.
class QtPagePainter::PdfFile : public QIODevice {
 public:
  PdfFile(const std::string& name, melnoka::TargetMode mode)
      : name_(name), out_(name, melnoka::AtomicFileWriter::Options{melnoka::NewFileAccess::AsTheOldFile, mode, true}) {
    if (out_.Ok()) open(QIODevice::WriteOnly);
  }
  bool isSequential() const override { return true; }
  bool Commit() {
    close();
    return out_.Commit();
  }
  void Abandon() {
    close();
    out_.Abandon();
  }
  std::string Failure() const { return melnoka::WriteFailureMessage(name_, out_.Error()); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 n) override {
    out_.Write(std::string_view(data, static_cast<std::size_t>(n)));
    return out_.Ok() ? n : -1;
  }

 private:
  std::string name_;
  melnoka::AtomicFileWriter out_;
};

QtPagePainter::~QtPagePainter() {
  // A job dropped before its end is abandoned.
  if (painter_.isActive() && printer_ && !ended_) printer_->abort();
  if (painter_.isActive()) painter_.end();
  // A document that was never handed over leaves no file: the writer drops its temporary file.
  pdf_.reset();
  file_.reset();
  printer_.reset();
}

std::unique_ptr<QtPagePainter> QtPagePainter::OnPrinter(std::unique_ptr<QPrinter> printer, const std::string& failure) {
  std::unique_ptr<QtPagePainter> p(new QtPagePainter);
  p->device_ = printer.get();
  p->printer_ = std::move(printer);
  p->failure_ = failure;
  return p;
}

std::unique_ptr<QtPagePainter> QtPagePainter::ToPdf(const std::string& fileName, const QPageSize& paper,
                                                     int orientation, melnoka::TargetMode mode) {
  std::unique_ptr<QtPagePainter> p(new QtPagePainter);
  p->file_ = std::make_unique<PdfFile>(fileName, mode);
  if (!p->file_->isOpen()) {
    p->failed_ = true;
    return p;
  }
  p->StartPdf(p->file_.get(), paper, orientation);
  return p;
}

void QtPagePainter::StartPdf(QIODevice* out, const QPageSize& paper, int orientation) {
  pdf_ = std::make_unique<QPdfWriter>(out);
  pdf_->setCreator(QStringLiteral("Melnoka %1").arg(QLatin1String(melnoka::kVersion)));
  pdf_->setTitle(QStringLiteral("Melnoka puzzles"));
  pdf_->setResolution(600);
  // The margins a printer keeps clear, so a printed copy of the file looks the same.
  pdf_->setPageLayout(QPageLayout(paper, OrientationOf(orientation), QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter));
  device_ = pdf_.get();
  orientation_ = orientation;
}

void QtPagePainter::SetOrientation(int orientation) {
  orientation_ = orientation;
  // Before the first page this sets up the document; later it takes effect from the next page.
  if (device_) device_->setPageOrientation(OrientationOf(orientation));
}

void QtPagePainter::CheckDevice() {
  if (printer_ && (printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted))
    failed_ = true;
}

bool QtPagePainter::Ready() {
  if (failed_ || ended_ || !device_) return false;
  if (!begun_) {
    if (!painter_.begin(device_)) {
      failed_ = true;
      return false;
    }
    begun_ = true;
    pages_ = 1;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
  } else if (pagePending_) {
    DrawPending();
    if (!device_->newPage()) {
      failed_ = true;
      return false;
    }
    ++pages_;
  }
  pagePending_ = false;
  CheckDevice();
  return !failed_;
}

void QtPagePainter::SetScale(double scale, int width, int height) {
  unitScale_ = scale;
  if (!device_) return;  // a document that could not be opened draws nothing
  // The whole unit area fits the printable area, in proportion so that boxes stay square and
  // texts keep their shape; it stands at the top, centred across.
  const QRectF area = device_->pageLayout().paintRectPixels(device_->logicalDpiX());
  const double across = scale * width, down = scale * height;
  pixelsPerUnit_ = std::min(area.width() / across, area.height() / down);
  originX_ = (area.width() - pixelsPerUnit_ * across) / 2;
  originY_ = 0;
}

QPointF QtPagePainter::At(double x, double y) const {
  return QPointF(originX_ + x * pixelsPerUnit_, originY_ + y * pixelsPerUnit_);
}

void QtPagePainter::SetFont(bool bold, double points) {
  // A point is 20 twips of the unscaled page, which is `scale` units.
  const int pixels = std::max(1, static_cast<int>(points * 20 * unitScale_ * pixelsPerUnit_ + 0.5));
  if (font_.bold() == bold && font_.pixelSize() == pixels) return;
  font_.setBold(bold);
  font_.setPixelSize(pixels);
  fontApplied_ = false;
}

void QtPagePainter::SetLineWidth(int width) { lineWidth_ = width; }

void QtPagePainter::PrintText(double x, double y, const std::string& text) {
  if (!Ready()) return;
  DrawBoxes();
  if (!fontApplied_) {
    painter_.setFont(font_);
    fontKey_ = std::to_string(font_.pixelSize()) + (font_.bold() ? 'b' : 'r');
    // A grid changes between a few fonts again and again; each is measured once.
    auto known = ascents_.find(fontKey_);
    if (known == ascents_.end()) {
      if (ascents_.size() >= kShapedTexts) ascents_.clear();
      known = ascents_.emplace(fontKey_, QFontMetricsF(font_, device_).ascent()).first;
    }
    ascent_ = known->second;
    fontApplied_ = true;
  }
  const QPointF at = At(x, y) + QPointF(0, ascent_);
  if (const Shaped* glyphs = ShapedAgain(text)) {
    // Texts that follow one another in one face are drawn as one run of glyphs.
    const QPointF origin = at - QPointF(0, glyphs->baseline);
    for (const QGlyphRun& run : glyphs->runs) {
      if (!glyphIndexes_.isEmpty() && !(glyphFont_ == run.rawFont())) DrawGlyphs();
      if (glyphIndexes_.isEmpty()) glyphFont_ = run.rawFont();
      glyphIndexes_.append(run.glyphIndexes());
      for (const QPointF& p : run.positions()) glyphPositions_.append(p + origin);
    }
  } else {
    DrawGlyphs();
    TextPen();
    painter_.drawText(at, ToQt(text));
  }
}

void QtPagePainter::TextPen() {
  if (pen_ == PenNow::Text) return;
  painter_.setPen(textPen_);
  pen_ = PenNow::Text;
}

void QtPagePainter::DrawGlyphs() {
  if (glyphIndexes_.isEmpty()) return;
  TextPen();
  QGlyphRun glyphs;
  glyphs.setRawFont(glyphFont_);
  glyphs.setRawData(glyphIndexes_.constData(), glyphPositions_.constData(), static_cast<int>(glyphIndexes_.size()));
  painter_.drawGlyphRun(QPointF(0, 0), glyphs);
  glyphIndexes_.clear();
  glyphPositions_.clear();
}

const QtPagePainter::Shaped* QtPagePainter::ShapedAgain(const std::string& text) {
  key_.assign(fontKey_).append(1, '\n').append(text);
  auto it = shaped_.find(key_);
  if (it != shaped_.end()) return &it->second;
  // Only texts that repeat (digits, signs, the footer) are worth keeping; a title comes once a
  // grid. Both lists stay short, so memory stays flat however many grids are printed.
  if (seen_.size() >= kShapedTexts) seen_.clear();
  if (seen_.insert(key_).second) return nullptr;
  if (shaped_.size() >= kShapedTexts) shaped_.clear();
  Shaped shaped;
  QTextLayout layout(ToQt(text), painter_.font(), device_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.isValid()) {
    shaped.runs = layout.glyphRuns();
    shaped.baseline = line.y() + line.ascent();
  }
  return &shaped_.emplace(key_, std::move(shaped)).first->second;
}

void QtPagePainter::Rectangle(double x1, double y1, double x2, double y2, melnoka::Colour colour) {
  if (!Ready()) return;
  DrawGlyphs();
  const double width = std::max(1.0, lineWidth_ * device_->logicalDpiX() / kLineDotsPerInch);
  // Boxes that follow one another in one pen are drawn together.
  if (!boxes_.isEmpty() && (boxColour_ != colour || boxWidth_ != width)) DrawBoxes();
  boxColour_ = colour;
  boxWidth_ = width;
  boxes_.push_back(QRectF(At(x1, y1), At(x2, y2)).normalized());
}

void QtPagePainter::DrawBoxes() {
  if (boxes_.isEmpty()) return;
  if (pen_ != PenNow::Box || boxPenColour_ != boxColour_ || boxPenWidth_ != boxWidth_) {
    // A grid goes back and forth between the text's pen and one or two of the boxes'.
    if (boxPenColour_ != boxColour_ || boxPenWidth_ != boxWidth_) {
      boxPen_ = QPen(QColor(melnoka::RedOf(boxColour_), melnoka::GreenOf(boxColour_), melnoka::BlueOf(boxColour_)));
      boxPen_.setWidthF(boxWidth_);
      boxPen_.setJoinStyle(Qt::MiterJoin);
      boxPenColour_ = boxColour_;
      boxPenWidth_ = boxWidth_;
    }
    painter_.setPen(boxPen_);
    painter_.setBrush(Qt::NoBrush);
    pen_ = PenNow::Box;
  }
  painter_.drawRects(boxes_.constData(), static_cast<int>(boxes_.size()));
  boxes_.clear();
}

// What waits to be drawn is drawn: before a page ends, and before anything drawn otherwise.
void QtPagePainter::DrawPending() {
  DrawBoxes();
  DrawGlyphs();
}

void QtPagePainter::DrawImage(const QImage& image) {
  if (!Ready() || image.isNull()) return;
  DrawPending();
  const QRectF area = device_->pageLayout().paintRectPixels(device_->logicalDpiX());
  const double f = std::min(area.width() / image.width(), area.height() / image.height());
  const QRectF target((area.width() - f * image.width()) / 2, 0, f * image.width(), f * image.height());
  painter_.drawImage(target, image);
}

void QtPagePainter::NewPage() {
  if (begun_) pagePending_ = true;
}

bool QtPagePainter::EndDoc() {
  if (ended_) return !failed_;
  // A PDF always holds a page; a printer is sent nothing when nothing was drawn.
  if (!begun_ && pdf_ && !failed_) Ready();
  if (begun_ && !failed_ && painter_.isActive()) DrawPending();
  ended_ = true;
  // A job that failed on the way is abandoned, not sent half done.
  if (failed_ && printer_ && painter_.isActive()) printer_->abort();
  JobOutcome job;
  if (printer_ && painter_.isActive() && !failed_) {
    const PrintJobWatch watch(printer_->printerName());
    if (!painter_.end()) failed_ = true;
    if (!failed_) job = watch.Follow();
  }
  if (painter_.isActive() && !painter_.end()) failed_ = true;
  CheckDevice();
  // Only a job the server says it printed is done.
  if (job.kind != JobOutcome::Printed) failed_ = true;
  // The window's words in the person's language; the print system's own as it gives them.
  auto said = [](const std::string& text) { return QCoreApplication::translate("Print", text.c_str()); };
  if (job.kind == JobOutcome::Refused) failure_ += "\r\n" + FromQt(said(job.reason));
  if (job.kind == JobOutcome::Stopped)
    failure_ += FromQt(QCoreApplication::translate("Print", " \u2014 the printer is stopped")) +
                (job.reason.empty() ? std::string() : "\r\n" + job.reason);
  if (job.kind == JobOutcome::Waiting)
    failure_ = FromQt(QCoreApplication::translate("Print", "The job is queued on %1 and waiting: %2")
                          .arg(printer_->printerName(), said(job.reason)));
  if (file_) {
    pdf_.reset();  // flushes what the writer still holds
    if (failed_) {
      file_->Abandon();
    } else if (!file_->Commit()) {
      failed_ = true;
    }
  }
  return !failed_;
}

std::string QtPagePainter::Failure() const {
  if (!failed_) return std::string();
  return file_ ? file_->Failure() : failure_;
}

}  // namespace melnoka::ui
