// The rating in the main window on the offscreen platform: the line beside the title, live while
// the puzzle is edited; Show Two Solutions; what Auto solve says where the rules stop; Complete by
// Search; and the difficulty the creation dialogs ask for, and keep.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "core/board.h"
#include "edit/cell_edit.h"
#include "solver/driver.h"
#include "solver/difficulty.h"
#include "support/board_text.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/board_view.h"
#include "ui/creation_dialog.h"
#include "ui/main_window.h"
#include "ui/single_puzzle_dialog.h"

using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::testing::WriteBytes;
using melnoka::ui::MainWindow;

namespace {

std::string Record(int number, const char* title, const char* info, std::initializer_list<const char*> rows) {
  std::string r = "#" + std::to_string(number) + "\r\n" + title + "\r\n" + info + "\r\n";
  for (const char* row : rows) r += std::string(row) + "\r\n";
  return r;
}

// Three 4 x 4 puzzles the six rules cannot finish: one solution, two or more, none.
const std::string kStalling =
    Record(1, "Beyond", "4 5 1", {".....<.", ".......", ".......", "......^", "...>...", ".......", ".>3..>."}) +
    Record(2, "Two", "4 23 2", {".>.>.<.", "v.^.^.v", ".<.>.>.", "v.v.^.^", ".>.<.<4", "v.^.^.v", ".<.<4>."}) +
    Record(3, "None", "4 3 1", {".......", ".......", "......1", ".......", ".......", "^.^....", "...<..."});

}  // namespace

class RatingWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;

  void Open() {
    home = std::make_unique<WindowFixture>();
    QVERIFY(home->dir.isValid());
    const QString app = home->app;
    WriteBytes(app + "stall.fut", kStalling);
    WriteBytes(app + "Melnoka.cfg",
               "12-18-2026 10:00:00\r\ndefault.col\r\n 0 \r\n" + (app + "stall.fut").toStdString() + "\r\n 1500\r\n");
    port = std::make_unique<ScriptedPort>();
    w = std::make_unique<MainWindow>(port.get());
    w->progressFile = (app + "progress").toStdString();
    QVERIFY(home->Show(*w));
  }
  void Show(int position) {
    w->puzzleNumberBox->setText(QString::number(position));
    QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
    QCOMPARE(w->state().Board.headerNumber, position);
  }
  int At(int r, int c) { return w->state().CellIndex[2 * r - 1][2 * c - 1]; }
  void Type(int cell, Qt::Key key) {
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(cell));
    QTest::keyClick(w->boardView, key);
  }
  int Marked() {
    int n = 0;
    for (melnoka::Highlight h : w->state().Highlights) n += h == melnoka::Highlight::Error;
    return n;
  }

 private slots:
  void cleanup() {
    w.reset();
    port.reset();
  }

  // While Edit Puzzle is on, the line follows every change of the puzzle; the cells where two
  // solutions differ are marked until the puzzle changes.
  void liveLineWhileEditing() {
    Open();
    auto& s = w->state();
    port->answers = {true};  // "Discard all changes?"
    w->Action("newGrid(0)")->trigger();  // 3 x 3, Edit Puzzle on
    QVERIFY(s.EditingPuzzle);
    QCOMPARE(w->ratingLine->text(), QStringLiteral("2 or more solutions"));

    port->messages.clear();
    w->Action("showTwoSolutions")->trigger();
    QVERIFY(port->messages.empty());
    QCOMPARE(w->statusLine->text(), QStringLiteral("Two solutions differ in the marked cells"));
    QVERIFY(Marked() >= 2);
    // The first row 1 2 3 and a 2 under its 1 leave one Latin square.
    const struct {
      int r, c;
      Qt::Key key;
      const char* line;
    } steps[] = {
        {1, 1, Qt::Key_1, "2 or more solutions"},
        {1, 2, Qt::Key_2, "2 or more solutions"},
        {1, 3, Qt::Key_3, "2 or more solutions"},
        {2, 1, Qt::Key_2, "one solution \u00b7 Gentle"},
    };
    for (const auto& st : steps) {
      Type(At(st.r, st.c), st.key);
      QCOMPARE(w->ratingLine->text(), QString::fromUtf8(st.line));
      QCOMPARE(Marked(), 0);
    }
    // The line has room for its longest text.
    QVERIFY(w->ratingLine->fontMetrics().horizontalAdvance(QString::fromUtf8("one solution \u00b7 Fiendish")) <=
            w->ratingLine->contentsRect().width());
    w->Action("showTwoSolutions")->trigger();
    QCOMPARE(port->messages.back(), std::string("This puzzle has one solution"));
    QCOMPARE(Marked(), 0);
    // A sign the one solution breaks: its third row reads 3 1 2, not 3 < 1.
    w->menuCell_ = s.CellIndex[5][2];
    w->Action("horizontalSign(2)")->trigger();
    QCOMPARE(w->ratingLine->text(), QStringLiteral("no solution"));
    w->Action("undo")->trigger();
    QCOMPARE(w->ratingLine->text(), QString::fromUtf8("one solution \u00b7 Gentle"));
    // Played, the line names the difficulty alone.
    w->Action("editPuzzle")->trigger();
    QCOMPARE(w->ratingLine->text(), QStringLiteral("Gentle"));
  }

  // Auto solve on a puzzle the rules cannot finish says what the search finds, and the line
  // beside the title says it plainly; Complete by Search fills in the one solution.
  void autoSolveWhereTheRulesStop() {
    Open();
    auto& s = w->state();
    const struct {
      int position;
      const char* line;
      const char* message;
    } cases[] = {
        {1, "Beyond", "The rules stop here; the puzzle has one solution (difficulty Beyond)"},
        {2, "2+ solutions", "This puzzle has 2 or more solutions"},
        {3, "no solution", "This puzzle has no solution"},
    };
    for (const auto& c : cases) {
      Show(c.position);
      QCOMPARE(w->ratingLine->text(), QString::fromLatin1(c.line));
      port->messages.clear();
      w->Action("autoSolve")->trigger();
      QCOMPARE(port->messages, std::vector<std::string>{c.message});
      port->messages.clear();
      w->Action("completeBySearch")->trigger();
      if (c.position == 1) {
        QCOMPARE(port->messages, std::vector<std::string>{"Done"});
        QCOMPARE(melnoka::CheckBoard(s), 99);
        // One step for Undo takes it all back.
        w->Action("undo")->trigger();
        QVERIFY(melnoka::CheckBoard(s) != 99);
      } else {
        QCOMPARE(port->messages, std::vector<std::string>{c.message});
      }
    }
    Show(1);
    w->Action("autoSolve")->trigger();
    QCOMPARE(w->statusLine->text(), QStringLiteral("Solve > Complete by Search fills it in"));
  }

  // Single Puzzle asks for the size and the difficulty, keeps the difficulty, and makes a puzzle
  // of that difficulty.
  void singlePuzzleOfADifficulty() {
    Open();
    melnoka::ui::SingleChoice asked;
    w->askSinglePuzzle = [&](melnoka::ui::SingleChoice& choice) {
      asked = choice;
      choice.size = 5;
      choice.difficulty = QStringLiteral("Moderate");
      return true;
    };
    w->Action("singlePuzzle")->trigger();
    QCOMPARE(asked.size, 4);  // the board's size
    QCOMPARE(port->messages.back(), std::string("Done"));
    auto& s = w->state();
    QCOMPARE(s.GridSize, 5);
    const melnoka::Rating r = melnoka::RatePuzzle(s.Board, melnoka::GridView::AsPosed);
    QCOMPARE(r.solutions.count, 1);
    QCOMPARE(r.difficulty, melnoka::Difficulty::Moderate);
    QCOMPARE(w->ratingLine->text(), QStringLiteral("Moderate"));
  }

  // The dialog offers the difficulties a size can have, and starts from the last one chosen.
  void singlePuzzleDialogKeepsItsChoice() {
    WindowFixture settingsHome;
    QCOMPARE(melnoka::ui::KeptDifficulty(), QStringLiteral("Any"));
    QCOMPARE(melnoka::ui::DifficultyChoices(3), (QStringList{"Any", "Gentle", "Moderate"}));
    QCOMPARE(melnoka::ui::DifficultyChoices(9), (QStringList{"Any", "Gentle", "Moderate", "Tough", "Fiendish"}));
    melnoka::ui::SinglePuzzleDialog d;
    melnoka::ui::SingleChoice choice{6, QStringLiteral("Any")};
    QTimer::singleShot(0, &d, [&] {
      QCOMPARE(d.sizeChooser->currentText(), QStringLiteral("6x6"));
      d.difficultyChooser->setCurrentIndex(d.difficultyChooser->findText(QStringLiteral("Tough")));
      d.createButton->click();
    });
    QVERIFY(d.Ask(choice));
    QCOMPARE(choice.difficulty, QStringLiteral("Tough"));
    QCOMPARE(melnoka::ui::KeptDifficulty(), QStringLiteral("Tough"));
    // Asked again, Tough stands; on 3 x 3, which cannot be Tough, Any does; Cancel keeps all.
    melnoka::ui::SingleChoice again{6, melnoka::ui::KeptDifficulty()};
    QTimer::singleShot(0, &d, [&] {
      QCOMPARE(d.difficultyChooser->currentText(), QStringLiteral("Tough"));
      d.sizeChooser->setCurrentIndex(0);
      QCOMPARE(d.difficultyChooser->currentText(), QStringLiteral("Any"));
      d.cancelButton->click();
    });
    QVERIFY(!d.Ask(again));
    QCOMPARE(melnoka::ui::KeptDifficulty(), QStringLiteral("Tough"));

    // Multiple Puzzles: the difficulty beside the level goes to the settings of the run.
    melnoka::ProgramState s;
    ScriptedPort scripted;
    s.Port = &scripted;
    melnoka::ui::CreationDialog creation(s);
    QCOMPARE(creation.Settings().DifficultyChoice, std::string("Any"));
    creation.difficultyChooser->setCurrentIndex(creation.difficultyChooser->findText(QStringLiteral("Fiendish")));
    QCOMPARE(creation.Settings().DifficultyChoice, std::string("Fiendish"));
  }
};

QTEST_MAIN(RatingWindowTest)
#include "rating_window_test.moc"
