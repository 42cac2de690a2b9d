// Keyboard play on the main window: the selected cell, moving it, the keys that enter numbers,
// signs and hints, and the window's shortcuts.
#include "ui/main_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QShortcut>

#include "edit/cell_edit.h"
#include "edit/undo.h"
#include "solver/commands.h"
#include "ui/board_view.h"
#include "ui/creation_dialog.h"
#include "ui/menu_table.h"

namespace melnoka::ui {

namespace {

// The digit of a Shift+digit key, 0 for any other key. Shift turns the digit keys into other
// characters, which depend on the keyboard layout: the key code, the key's place on the
// keyboard (on X11) and the US characters are tried in turn.
int ShiftedDigit(const QKeyEvent* key) {
  if (!(key->modifiers() & Qt::ShiftModifier)) return 0;
  if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) return key->key() - Qt::Key_0;
  // X11 key codes 10 to 18 are the digit keys 1 to 9 of the main block.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && key->nativeScanCode() >= 10 &&
      key->nativeScanCode() <= 18)
    return static_cast<int>(key->nativeScanCode()) - 9;
  const QString text = key->text();
  const int at = text.size() == 1 ? QStringLiteral("!@#$%^&*(").indexOf(text[0]) : -1;
  return at >= 0 ? at + 1 : 0;
}

}  // namespace

int MainWindow::SelectedCell() const { return boardView->Selected(); }

void MainWindow::Select(int index) {
  const ProgramState& s = *s_;
  if (index < 0 || index > s.LastCell || s.CellKind[index] < 1 || s.CellKind[index] > 3) return;
  boardView->setSelected(index);
}

void MainWindow::MoveSelection(int rows, int cols, bool ontoSigns) {
  const ProgramState& s = *s_;
  int at = boardView->Selected();
  if (at < 0 || at > s.LastCell) {
    Select(0);
    return;
  }
  const int L = s.LayoutSize;
  int r = s.CellRow[at], c = s.CellCol[at];
  // A plain arrow goes on to the next number cell; with Shift it stops on the sign between.
  // A corner between four signs is stepped over.
  for (int step = 0; step < 2; ++step) {
    const int nr = r + rows, nc = c + cols;
    if (nr < 1 || nr > L || nc < 1 || nc > L) return;
    r = nr;
    c = nc;
    const bool number = r % 2 == 1 && c % 2 == 1, corner = r % 2 == 0 && c % 2 == 0;
    if (number || (ontoSigns && !corner)) break;
  }
  if (r % 2 == 0 && c % 2 == 0) return;
  Select(s.CellIndex[r][c]);
}

void MainWindow::SelectFirstCell() {
  Select(s_->CellIndex[1][1]);
  boardView->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::BoardKey(QKeyEvent* key) {
  if (ending_ || inCommand_ || s_->PausedSolveRunning) return false;
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  switch (key->key()) {
    case Qt::Key_Left: MoveSelection(0, -1, shift); return true;
    case Qt::Key_Right: MoveSelection(0, 1, shift); return true;
    case Qt::Key_Up: MoveSelection(-1, 0, shift); return true;
    case Qt::Key_Down: MoveSelection(1, 0, shift); return true;
    default: break;
  }
  const int i = boardView->Selected();
  const ProgramState& s = *s_;
  if (i < 0 || i > s.LastCell) return false;
  // Shift+digit on a number cell: a pencil mark, in or out of the cell's marks.
  const CellId cell(i);
  if (s.CellKind[i] == 1) {
    const int digit = ShiftedDigit(key);
    if (digit >= 1 && digit <= s.GridSize) {
      RunCommand([this, cell, digit] { ToggleMark(*s_, cell, digit); });
      return true;
    }
  }
  const QString text = key->text();
  const QChar ch = text.size() == 1 ? text[0] : QChar();
  const bool clear = key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace || ch == '0';
  // Each key runs the command of the cell's own menu item, with the same checks, messages and
  // undo step.
  std::function<void()> command;
  switch (s.CellKind[i]) {
    case 1:
      if (clear)
        command = [this, cell] { ClearCell(*s_, cell); };
      else if (ch >= '1' && ch <= '9' && ch.digitValue() <= s.GridSize)
        command = [this, cell, d = ch.digitValue()] { EnterDigit(*s_, cell, d); };
      else if (ch == 'h' || ch == 'H')
        command = [this, cell] { HintCell(*s_, cell); };
      break;
    case 2:
    case 3: {
      const PlaceKind kind = s.CellKind[i] == 2 ? PlaceKind::AcrossSign : PlaceKind::DownSign;
      const Sign sign = ch.isNull() || ch.unicode() > 127 ? Sign::None : SignFrom(static_cast<char>(ch.unicode()), kind);
      if (clear)
        command = [this, cell] { ClearCell(*s_, cell); };
      else if (sign != Sign::None)
        command = [this, cell, sign] { SetSign(*s_, cell, sign); };
      break;
    }
    default: break;
  }
  if (!command) return false;
  RunCommand(command);
  return true;
}

void MainWindow::Undo() { Action("undo")->trigger(); }

void MainWindow::Redo() {
  // Through the menu item: with nothing to redo it is disabled and does nothing.
  if (QAction* a = Action("redo")) a->trigger();
}

void MainWindow::Cancel() {
  if (ending_) return;
  if (demonstration_.Running())
    demonstration_.Cancel(*s_);
  else if (creationDialog_ && creationDialog_->Running())
    creationDialog_->StopRun();
  else
    CancelRun(*s_);
  SyncFromModel();
}

void MainWindow::BuildShortcuts() {
  // The menu items carry their keys, so the menus show them and a disabled item does nothing.
  for (const auto& [key, sequences] : MenuShortcuts())
    if (QAction* a = Action(key)) {
      QList<QKeySequence> keys;
      for (const char* k : sequences) keys << QKeySequence(QString::fromLatin1(k));
      a->setShortcuts(keys);
      a->setShortcutContext(Qt::WindowShortcut);
    }
  // Escape stops a running command as the Cancel button does; with none running it does nothing.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (inCommand_ || Working()) Cancel();
  });
}
}  // namespace melnoka::ui
