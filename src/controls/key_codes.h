// The key and mouse codes that the program's event handlers receive: key codes of the
// classic virtual-key table, character codes for key presses, and the Button/Shift bits.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

namespace melnoka::ui {

// Shift bits: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// Button bits: 1 left, 2 right, 4 middle (also for a set of held buttons).
int ButtonOf(Qt::MouseButtons buttons);
// Key code of a key going down or up (letters as upper case 65..90, digits 48..57,
// Enter 13, Escape 27, space 32, arrows 37..40, F1 112 ...); 0 when there is none.
int KeyCodeOf(const QKeyEvent* event);
// Character code of a key press (0..255), or -1 when the key types no character.
int KeyAsciiOf(const QKeyEvent* event);

}  // namespace melnoka::ui
