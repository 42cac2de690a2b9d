// Puzzle > Save As > Bitmap File: the picture of the board (see BoardPicture) saved as a
// Windows bitmap, at the window's pixel density and in its colours.
#pragma once

#include "core/program_state.h"
#include "draw/board_painter.h"

class QWidget;

namespace melnoka::ui {

// The menu command, drawn at the pixel density and in the colours of window.
void SaveBitmap(ProgramState& s, WindowColours colours, const QWidget& window);

}  // namespace melnoka::ui
