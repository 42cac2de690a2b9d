#include "draw/bitmap_export.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QPainter>
#include <cmath>

#include "core/text_file.h"
#include "draw/board_painter.h"
#include "draw/qt_text.h"
#include "draw/twips.h"

namespace melnoka::ui {

namespace {

QColor Rgb(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The window's top edge of what the picture shows under its band: 52 pixels into the client
// area, drawn 30 pixels down the picture; and one pixel in from the window's left edge.
constexpr int kBoardSourceTop = 52;
constexpr int kBand = 30;
constexpr int kBoardSourceLeft = 1;

int DevicePixels(double twips, double k) { return static_cast<int>(std::lround(twips / kTwipsPerPixel * k)); }

}  // namespace

QImage BoardPicture(const ProgramState& s, WindowColours colours, double k, const QPalette& palette, const QFont& font) {
  const int N = s.GridSize;
  QImage picture(DevicePixels(PictureWidthTwips(N), k), DevicePixels(PictureHeightTwips(N), k),
                 QImage::Format_RGB32);
  picture.setDevicePixelRatio(k);
  const QColor back = colours ? Rgb((*colours)[2]) : palette.color(QPalette::Window);
  picture.fill(back);

  QPainter p(&picture);
  // The title: 8 points of the picture's face, at 150 twips from the left and 100 from the top,
  // in a colour that reads on the background.
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSizeF(8);
  p.setFont(titleFont);
  p.setPen(TextColourOn(back, QColor(0, 0, 0)));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QPointF titleAt(150.0 / kTwipsPerPixel, 100.0 / kTwipsPerPixel);
  p.drawText(QRectF(titleAt, QSizeF(picture.width(), picture.height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
             ToQt(s.Board.title));

  // The board, from window pixel (1, 52) on, as far as the picture reaches.
  p.translate(-kBoardSourceLeft, kBand);
  PaintBoard(p, s, colours, static_cast<int>(kBoardSourceTop * kTwipsPerPixel), palette, font);
  p.end();
  return picture;
}

std::string BitmapBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) return {};
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool SaveBoardBitmap(const ProgramState& s, WindowColours colours, double k, const std::string& FileName,
                     TargetMode mode, int* error) {
  const std::string bytes = BitmapBytes(BoardPicture(s, colours, k, QGuiApplication::palette(), QGuiApplication::font()));
  return !bytes.empty() && ReplaceFileAtomically(FileName, bytes, NewFileAccess::AsTheOldFile, mode, error);
}

}  // namespace melnoka::ui
