// What assistive technology reads of the main window: the board cell by cell, the buttons, the
// Puzzle# box and the status line.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "support/board_text.h"
#include "controls/box_control.h"
#include "core/board.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/qt_port.h"
#include "ui/board_view.h"
#include "ui/cell_names.h"
#include "ui/main_window.h"

using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::ui::MainWindow;

class BoardAccessTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;

  // A window over an empty data folder, showing an empty 3 x 3 board.
  void Open() {
    home = std::make_unique<WindowFixture>();
    port = std::make_unique<ScriptedPort>();
    port->answers = {false, false, false};
    w = std::make_unique<MainWindow>(port.get());
    QVERIFY(home->Show(*w, QString()));
    w->Action("newGrid(0)")->trigger();
  }
  int At(int r, int c) { return w->state().CellIndex[2 * r - 1][2 * c - 1]; }
  QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(w->boardView); }
  QAccessibleInterface* ChildFor(int cell) { return Board()->child(w->boardView->AccessibleChildOf(cell)); }

 private slots:
  void cleanup() {
    w.reset();
    port.reset();
    home.reset();
  }

  // One child per number cell and sign, in reading order, each named for its place and
  // what it holds.
  void cellsAreNamedInWords() {
    Open();
    auto& s = w->state();
    QAccessibleInterface* board = Board();
    QVERIFY(board);
    QCOMPARE(board->childCount(), 9 + 6 + 6);  // the corners are no cells
    QCOMPARE(board->child(0)->text(QAccessible::Name), QStringLiteral("Row 1, column 1: empty"));
    QCOMPARE(board->child(1)->text(QAccessible::Name), QStringLiteral("Row 1, column 1 and row 1, column 2: no sign"));
    QCOMPARE(board->child(0)->role(), QAccessible::Cell);

    struct Case {
      const char* what;
      int cell;
      const char* caption;
      int given;
      bool solutionShown;
      const char* name;
    };
    const int h = At(2, 2) + 1, v = At(2, 3) + s.LayoutSize;
    const Case cases[] = {
        {"a given", At(2, 3), "3", 3, false, "Row 2, column 3: 3, given"},
        {"the player's", At(3, 1), "2", 0, false, "Row 3, column 1: 2, yours"},
        {"the solution's", At(3, 1), "2", 0, true, "Row 3, column 1: 2, solved"},
        {"candidates", At(1, 2), "1\r\n23", 0, false, "Row 1, column 2: candidates 1 2 3"},
        {"less across", h, "<", 0, false, "Row 2, column 2 is less than row 2, column 3"},
        {"greater across", h, ">", 0, false, "Row 2, column 2 is greater than row 2, column 3"},
        {"less down", v, "^", 0, false, "Row 2, column 3 is less than row 3, column 3"},
        {"greater down", v, "v", 0, false, "Row 2, column 3 is greater than row 3, column 3"},
    };
    for (const Case& c : cases) {
      // The solution is the window's view of the board: the caption then comes from it.
      melnoka::Place& p = melnoka::testing::PlaceAt(s, c.cell);
      p = melnoka::Place{};
      const std::string text = c.caption;
      // A given is the puzzle's own; a digit entered is the player's; a list the solver's.
      if (c.solutionShown)
        p.solution = text[0];
      else if (c.given != 0)
        melnoka::testing::PutGiven(s, c.cell, c.given);
      else if (s.CellKind[c.cell] != 1)
        melnoka::testing::PutSign(s, c.cell, text);
      else if (text.size() == 1)
        p.entry = static_cast<std::uint8_t>(text[0] - '0');
      else
        melnoka::testing::PutSolvers(s, c.cell, text);
      s.SolutionShown = c.solutionShown;
      QCOMPARE(ChildFor(c.cell)->text(QAccessible::Name), QString::fromLatin1(c.name));
    }
    s.SolutionShown = false;
  }

  // The solver's numbers after Auto (no pause) read as solved; a number the player puts in
  // its place afterwards does not.
  void theSolversNumbersReadAsSolved() {
    Open();
    auto& s = w->state();
    // A 3 x 3 board with its first row given: one solution.
    for (int c = 1; c <= 3; ++c) {
      w->boardView->setSelected(At(1, c));
      QTest::keyClick(w->boardView, static_cast<Qt::Key>(Qt::Key_0 + c));
    }
    for (int r = 2; r <= 3; ++r) {
      w->boardView->setSelected(At(r, 1));
      QTest::keyClick(w->boardView, static_cast<Qt::Key>(Qt::Key_0 + r));
    }
    w->Action("autoSolve")->trigger();
    QCOMPARE(ChildFor(At(1, 1))->text(QAccessible::Name), QStringLiteral("Row 1, column 1: 1, given"));
    QCOMPARE(ChildFor(At(3, 3))->text(QAccessible::Name), QStringLiteral("Row 3, column 3: 2, solved"));
    melnoka::testing::PlaceAt(s, At(3, 3)).entry = 1;
    melnoka::testing::PlaceAt(s, At(3, 3)).entryBy = melnoka::Whose::Player;
    QCOMPARE(ChildFor(At(3, 3))->text(QAccessible::Name), QStringLiteral("Row 3, column 3: 1, yours"));
  }

  // The keyboard's cell is the focused child; the buttons are named by their tooltips, the
  // position box "Puzzle#", and the status line reads as it shows.
  void focusButtonsAndStatusAreReadable() {
    Open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(w->boardView->hasFocus());
    QAccessibleInterface* first = ChildFor(At(1, 1));
    QVERIFY(first->state().focused);
    QCOMPARE(Board()->focusChild(), first);
    QTest::keyClick(w->boardView, Qt::Key_Right);
    QVERIFY(!first->state().focused);
    QVERIFY(ChildFor(At(1, 2))->state().focused);

    for (melnoka::ui::BoxControl* b : {w->navigationButtons[0], w->navigationButtons[1], w->navigationButtons[2],
                                       w->navigationButtons[3], w->navigationButtons[4], w->undoButton,
                                       w->cancelButton, w->schemeConfirmButton}) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
      QCOMPARE(a->text(QAccessible::Name), b->ToolTipText());
      QCOMPARE(a->role(), QAccessible::Button);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(w->puzzleNumberBox)->text(QAccessible::Name), QStringLiteral("Puzzle#"));
    w->port().ShowStatus("Invalid entry");
    w->SyncFromModel();
    QCOMPARE(QAccessible::queryAccessibleInterface(w->statusLine)->text(QAccessible::Name), QStringLiteral("Invalid entry"));
  }
};

QTEST_MAIN(BoardAccessTest)
#include "board_access_test.moc"
