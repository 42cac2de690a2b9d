// The board as the window shows it, painted on any device: every place as it looks from the
// board model (number cells raised and opaque, signs blending with the background, corners
// hidden) and the frame around them. The window's board, the bitmap export and the drawing helper paint with it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <array>

#include "core/program_state.h"

class QPainter;

namespace melnoka::ui {

// Where Cell(index) lies on a board drawn with its top originTopTwips window twips above the
// painter's 0, at one pixel per kTwipsPerPixel twips.
QRectF BoardCellRect(const ProgramState& s, int originTopTwips, int index);
// Where the sign of a sign cell is centred: the open space between the number cells it
// stands between (for a horizontal sign that is its own label).
QRectF BoardSignSpace(const ProgramState& s, int originTopTwips, int index);

// The scheme colours the window's components were given, or nullptr while no scheme has
// coloured the window (it then keeps the colours of its palette).
using WindowColours = const std::array<Colour, 14>*;

// Paints the board of the model, the frame and every place that shows, as the window
// shows it: at one pixel per kTwipsPerPixel twips (scale the painter for other sizes), with
// the board's top originTopTwips window twips above the painter's 0. palette gives the colours
// of a window that no scheme has coloured yet; font is the face the captions are drawn in.
void PaintBoard(QPainter& p, const ProgramState& s, WindowColours colours, int originTopTwips, const QPalette& palette,
                const QFont& font);

// A readable text colour on a background: the given colour unless it is the default black on a
// dark background.
QColor TextColourOn(QColor background, QColor fore);
// The colour of the solver's numbers on a cell: apart from the givens and the player's.
QColor SolverColourOn(const QColor& background);

}  // namespace melnoka::ui
