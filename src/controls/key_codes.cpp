/*
 * Translates Qt's modifiers, mouse buttons and key events into plain numbers, keeping no state
 * between calls. KeyCodeOf goes by the key itself, while KeyAsciiOf goes mostly by the text the
 * key typed, so one press can have a key code and no character code.
 */
#include "controls/key_codes.h"

namespace melnoka::ui {

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

// A single button converts to a set of one, so press and move events share this. Left and middle
// held together give 1 + 4 = 5; other buttons add nothing.
int ButtonOf(Qt::MouseButtons buttons) {
  int button = 0;
  if (buttons & Qt::LeftButton) button |= 1;
  if (buttons & Qt::RightButton) button |= 2;
  if (buttons & Qt::MiddleButton) button |= 4;
  return button;
}

int KeyCodeOf(const QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // The number pad has codes of its own.
    if (event->modifiers() & Qt::KeypadModifier) return 96 + (key - Qt::Key_0);
    return '0' + (key - Qt::Key_0);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return (event->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (event->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return 0;
  }
}

int KeyAsciiOf(const QKeyEvent* event) {
  // These keys are answered by key, so their codes do not depend on the text the event carries.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QString text = event->text();
  // Empty text, as from an arrow key, and a character needing two UTF-16 units both end here.
  if (text.size() != 1) return -1;
  const char16_t c = text.at(0).unicode();
  if (c == 9) return -1;  // Tab moves the focus, it types nothing
  // "é" gives 233, while the euro sign, 8364, falls through to -1.
  if (c < 256) return c;
  // Beyond Latin-1 there is no code in the single-byte table.
  return -1;
}

}  // namespace melnoka::ui
