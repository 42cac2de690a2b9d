// The picture of the board that Puzzle > Save As > Bitmap File and the bitmap export of the
// command-line tool save: the title over the board as the window shows it, drawn from
// the display model with the board's own painting, saved as a Windows bitmap.
#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <string>

#include "core/program_state.h"
#include "core/text_file.h"
#include "draw/board_painter.h"

namespace melnoka::ui {

// The picture's size in twips for grid size N.
constexpr int PictureWidthTwips(int N) { return (N - 3) * 675 + 2150; }
constexpr int PictureHeightTwips(int N) { return (N - 3) * 645 + 2600; }

// The picture at k device pixels to a window pixel (1 on an ordinary screen): the window's
// background, the title at (150, 100) twips, and below a band of 30 pixels the board as the
// window shows it. palette and font are those of the window (they matter only where no
// scheme has coloured it yet: colours nullptr).
QImage BoardPicture(const ProgramState& s, WindowColours colours, double k, const QPalette& palette, const QFont& font);

// The picture as the bytes of a Windows bitmap file (24 bits a pixel); empty on failure.
std::string BitmapBytes(const QImage& picture);

// Saves the picture, with the application's palette and font, to FileName, which is replaced
// whole or left as it was (mode as for the other exports). False on failure, with the reason in
// error.
bool SaveBoardBitmap(const ProgramState& s, WindowColours colours, double k, const std::string& FileName,
                     TargetMode mode = TargetMode::ReplaceExisting, int* error = nullptr);

}  // namespace melnoka::ui
