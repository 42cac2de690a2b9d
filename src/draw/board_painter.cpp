#include "draw/board_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/board.h"
#include "core/colours.h"
#include "core/play.h"
#include "draw/board_look.h"
#include "draw/qt_text.h"
#include "draw/twips.h"

namespace melnoka::ui {

namespace {
QColor Rgb(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

double Luminance(const QColor& c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); }

// t of the way from a to b.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}
}  // namespace

QColor SolverColourOn(const QColor& background) {
  // The givens' colour a third of the way to the cell: plainly lighter, still well readable.
  const QColor text = TextColourOn(background, QColor(0, 0, 0));
  return Mix(text, background, 0.33);
}

QColor TextColourOn(QColor background, QColor fore) {
  if (fore != QColor(0, 0, 0)) return fore;
  return Rgb(GivenTextColour(RGB(background.red(), background.green(), background.blue())));
}

namespace {

// The size of the signs' font, in points.
constexpr double kSignPoints = 12;

// The room of a number cell that its candidate list fills.
QRectF CandidateRoom(const QRectF& cell) { return cell.adjusted(3.5, 3.5, -3.5, -3.5); }

// How a candidate list is laid out: each digit at a place of its own in a grid of rows across
// the cell (the digits of a 9 x 9 in two rows of five), in the largest font that keeps every
// digit inside. The same for every number cell of a board: they are all of one size.
struct CandidateLayout {
  QFont font;
  int rows = 1, cols = 1;
};

CandidateLayout LayCandidates(QPaintDevice* device, const QSizeF& room, int n, const QFont& base) {
  CandidateLayout layout;
  layout.font = base;
  layout.font.setBold(false);
  layout.font.setPointSizeF(10);
  const QFontMetricsF probe(layout.font, device);
  // The ink of a digit, with a little air around it.
  const QRectF ink = probe.tightBoundingRect(QStringLiteral("8"));
  const double digitWidth = std::max(ink.width(), probe.horizontalAdvance(QLatin1Char('8')) * 0.8);
  const double digitHeight = ink.height() * 1.3;
  double bestSize = 0;
  for (int rows = 1; rows <= 3; ++rows) {
    const int cols = (n + rows - 1) / rows;
    const double size = 10 * std::min(room.width() / cols / (digitWidth * 1.08), room.height() / rows / digitHeight);
    if (size > bestSize) {
      bestSize = size;
      layout.rows = rows;
    }
  }
  layout.font.setPointSizeF(std::max(1.0, bestSize));
  layout.cols = (n + layout.rows - 1) / layout.rows;
  return layout;
}

// The digits of a candidate list, each at its place of the layout.
void DrawCandidates(QPainter& p, const QRectF& cell, const QString& digits, int n, const CandidateLayout& layout) {
  const QRectF room = CandidateRoom(cell);
  p.setFont(layout.font);
  const int cols = layout.cols;
  const double w = room.width() / cols, h = room.height() / layout.rows;
  for (const QChar c : digits) {
    const int d = c.digitValue();
    if (d < 1 || d > n) continue;
    const int at = d - 1;
    const QRectF place(room.left() + (at % cols) * w, room.top() + (at / cols) * h, w, h);
    p.drawText(place, Qt::AlignCenter, QString(c));
  }
}

// True for a caption of two or more digits: a candidate list.
bool IsCandidateList(const QString& text) {
  int digits = 0;
  for (const QChar c : text) {
    if (c == '\r' || c == '\n') continue;
    if (!c.isDigit()) return false;
    ++digits;
  }
  return digits >= 2;
}

}  // namespace

QRectF BoardCellRect(const ProgramState& s, int originTopTwips, int i) {
  const TwipsBox c = PlaceBox(s.LayoutSize, i);
  const double k = kTwipsPerPixel;
  return QRectF(c.left / k, (c.top - originTopTwips) / k, c.width / k, c.height / k);
}

QRectF BoardSignSpace(const ProgramState& s, int originTopTwips, int i) {
  const QRectF r = BoardCellRect(s, originTopTwips, i);
  const int L = s.LayoutSize;
  if (i < 0 || i >= kCellSlots || s.CellKind[i] != 3 || i - L < 0 || i + L > s.LastCell) return r;
  const double top = BoardCellRect(s, originTopTwips, i - L).bottom();
  const double bottom = BoardCellRect(s, originTopTwips, i + L).top();
  if (bottom <= top) return r;
  return QRectF(r.left(), top, r.width(), bottom - top);
}

void PaintBoard(QPainter& p, const ProgramState& s, WindowColours colours, int originTop, const QPalette& palette,
                const QFont& baseFont) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double k = kTwipsPerPixel;

  const QColor back = colours ? Rgb((*colours)[2]) : palette.color(QPalette::Window);

  // The frame around the board.
  const TwipsBox f = BoardFrameBox(s.LayoutSize);
  if (f.width > 0 && f.height > 0) {
    QRectF r(f.left / k, (f.top - originTop) / k, f.width / k, f.height / k);
    QPen pen(colours ? Rgb((*colours)[5]) : palette.color(QPalette::Dark));
    pen.setWidthF(2.0);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));
  }

  // Laid out at the first candidate list, for all of them.
  std::optional<CandidateLayout> candidates;
  // Signs first, so the opaque number cells lie over the edges they share.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= s.LastCell && i < kCellSlots; ++i) {
      const PlaceLook c = LookOf(s, i);
      if (!c.visible) continue;
      const bool opaque = c.raised;
      if (opaque != (pass == 1)) continue;
      QRectF r = BoardCellRect(s, originTop, i);
      QColor fill = opaque ? Rgb(c.back) : back;
      if (opaque) {
        const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
        p.fillRect(r, fill);
        // On a very dark face, lighter and darker shades of it stay black: its edges are
        // mixed with white instead, so the cell still stands out from a dark board.
        const bool darkFace = Luminance(fill) < 0.2;
        // Raised: light upper and left edges, dark lower and right ones.
        const QColor light = darkFace ? Mix(fill, Qt::white, 0.45) : fill.lighter(160);
        const QColor dark = darkFace ? Mix(fill, Qt::white, 0.15) : fill.darker(170);
        p.setPen(QPen(light, 1.5));
        p.drawLine(QPointF(body.left() + 1.5, body.bottom() - 1.5), QPointF(body.left() + 1.5, body.top() + 1.5));
        p.drawLine(QPointF(body.left() + 1.5, body.top() + 1.5), QPointF(body.right() - 1.5, body.top() + 1.5));
        p.setPen(QPen(dark, 1.5));
        p.drawLine(QPointF(body.right() - 1.5, body.top() + 1.5), QPointF(body.right() - 1.5, body.bottom() - 1.5));
        p.drawLine(QPointF(body.right() - 1.5, body.bottom() - 1.5), QPointF(body.left() + 1.5, body.bottom() - 1.5));
        // And framed by a single line.
        p.setPen(QPen(darkFace ? Mix(fill, Qt::white, 0.3) : fill.darker(250), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(body);
      }
      if (c.text.empty()) continue;
      QFont font = baseFont;
      if (opaque) {
        font.setPointSizeF(c.fontSize);
        font.setBold(c.bold);
        // The solver's numbers are upright givens' lighter cousins: slanted and not bold.
        if (c.solvers) {
          font.setBold(false);
          font.setItalic(true);
        }
      } else {
        // Signs are drawn large and bold: they are the puzzle's clues and must read at a glance.
        font.setPointSizeF(kSignPoints);
        font.setBold(true);
      }
      p.setFont(font);
      // The player's numbers and marks in a colour of their own, readable on the cell.
      if (c.players)
        p.setPen(Rgb(PlayerColourOn(s, c.back)));
      else if (c.solvers)
        p.setPen(SolverColourOn(fill));
      else
        p.setPen(TextColourOn(fill, QColor(0, 0, 0)));
      QString text = ToQt(c.text);
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (opaque && s.CellKind[i] == 1 && IsCandidateList(text)) {
        text.remove(QLatin1Char('\n'));
        if (!candidates) candidates = LayCandidates(p.device(), CandidateRoom(r).size(), s.GridSize, baseFont);
        DrawCandidates(p, r, text, s.GridSize, *candidates);
        continue;
      }
      if (opaque || text.contains('\n')) {
        p.drawText(r, Qt::AlignCenter, text);
        continue;
      }
      // A sign is centred by its ink in the open space between its two number cells: a
      // vertical sign's label reaches into the cells above and below, and "^" and "v" sit
      // at different heights in their line.
      const QRectF space = BoardSignSpace(s, originTop, i);
      QPainterPath outline;
      // "^" is a small mark high in its line: it is drawn as "v" upside down, as large as "v".
      const bool up = text == QLatin1String("^");
      outline.addText(0, 0, font, up ? QStringLiteral("v") : text);
      if (up) outline = QTransform::fromScale(1, -1).map(outline);
      const QRectF ink = outline.boundingRect();
      if (!up) {
        p.drawText(space.center() - ink.center(), text);
        continue;
      }
      p.setRenderHint(QPainter::Antialiasing, true);
      p.fillPath(outline.translated(space.center() - ink.center()), p.pen().color());
      p.setRenderHint(QPainter::Antialiasing, false);
    }
  }
}

}  // namespace melnoka::ui
