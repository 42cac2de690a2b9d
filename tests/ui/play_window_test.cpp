// Play in the main window on the offscreen platform: the keys of play, the Edit Puzzle check,
// the play clock and its option, the conflict mark, the progress kept when the window closes,
// and candidate lists drawn inside their cells.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "draw/board_look.h"
#include "support/board_text.h"
#include "controls/box_control.h"
#include "core/board.h"
#include "core/play.h"
#include "edit/progress.h"
#include "solver/candidates.h"
#include "support/records.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/statistics_window.h"

#include <QTableWidget>

using melnoka::testing::kExample;
using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::testing::WriteBytes;
using melnoka::ui::MainWindow;

class PlayWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;
  QString app;

  // A window that shows the worked example (its solution is 123 / 231 / 312) at start-up, with its progress file in the test folder.
  void Open(bool fresh = true) {
    if (fresh) {
      home = std::make_unique<WindowFixture>();
      QVERIFY(home->dir.isValid());
      app = home->app;
      WriteBytes(app + "example.fut", kExample);
      WriteBytes(app + "Melnoka.cfg",
                "12-18-2026 10:00:00\r\ndefault.col\r\n 0 \r\n" + (app + "example.fut").toStdString() + "\r\n 1500\r\n");
    }
    port = std::make_unique<ScriptedPort>();
    w = std::make_unique<MainWindow>(port.get());
    w->progressFile = (app + "progress").toStdString();
    QVERIFY(home->Show(*w));
  }
  int At(int r, int c) { return w->state().CellIndex[2 * r - 1][2 * c - 1]; }
  void Select(int cell) {
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(cell));
    QCOMPARE(w->SelectedCell(), cell);
  }
  QString Text(int cell) { return QString::fromStdString(melnoka::testing::TextAt(w->state(), cell)); }

 private slots:
  void cleanup() {
    w.reset();
    port.reset();
  }

  void keysOfPlay() {
    Open();
    auto& s = w->state();
    QVERIFY(!w->Action("editPuzzle")->isChecked());  // a read puzzle is played
    struct Step {
      int cell;
      int key;
      Qt::KeyboardModifiers mods;
      const char* text;
      const char* after;  // what the cell shows then
    };
    const int mine = At(1, 1), marks = At(3, 3);
    const Step steps[] = {
        {mine, Qt::Key_1, Qt::NoModifier, "1", "1"},
        {marks, Qt::Key_2, Qt::ShiftModifier, "@", "2"},      // a pencil mark
        {marks, Qt::Key_At, Qt::ShiftModifier, "@", ""},      // the same mark, by its US character
        {marks, Qt::Key_Exclam, Qt::ShiftModifier, "!", "1"},
        {marks, Qt::Key_3, Qt::ShiftModifier, "#", "13"},
        {marks, Qt::Key_Z, Qt::ControlModifier, "", "1"},     // undo
        {marks, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", "13"},  // redo
        {marks, Qt::Key_Z, Qt::ControlModifier, "", "1"},
        {marks, Qt::Key_Y, Qt::ControlModifier, "", "13"},     // redo
        {At(2, 2), Qt::Key_1, Qt::NoModifier, "1", "3"},       // the given stays
    };
    for (const Step& st : steps) {
      Select(st.cell);
      QTest::keyClick(w->boardView, static_cast<Qt::Key>(st.key), st.mods);
      QCOMPARE(Text(st.cell), QString::fromLatin1(st.after));
    }
    QVERIFY(!melnoka::CountsAsGiven(melnoka::testing::PlaceAt(s, mine)));
    QCOMPARE(melnoka::OwnerOf(s, mine), melnoka::CellOwner::Player);
    QVERIFY(w->statusLine->text().startsWith(QStringLiteral("This number is part of the puzzle")));

    // Edit > Edit Puzzle unlocks the givens; New Grid switches it on by itself.
    w->Action("editPuzzle")->trigger();
    QVERIFY(w->Action("editPuzzle")->isChecked());
    Select(At(2, 2));
    QTest::keyClick(w->boardView, Qt::Key_Delete);
    QCOMPARE(Text(At(2, 2)), QString());
    w->Action("editPuzzle")->trigger();
    QVERIFY(!w->Action("editPuzzle")->isChecked());
    port->answers = {true};  // "Discard all changes?"
    w->Action("newGrid(1)")->trigger();
    QVERIFY(w->Action("editPuzzle")->isChecked());
  }

  // Shift+2 on an empty cell is a mark of one digit and is drawn as a mark, not as the
  // full-size number the 2 key enters.
  void oneMarkIsDrawnAsAMark() {
    Open();
    auto& s = w->state();
    const int i = At(3, 3);
    Select(i);
    QTest::keyClick(w->boardView, Qt::Key_2, Qt::ShiftModifier);
    QCOMPARE(Text(i), QStringLiteral("2"));
    QCOMPARE(melnoka::WhatShows(s.Board[melnoka::CellId(i)]), melnoka::Shows::Marks);
    QCOMPARE(melnoka::ui::LookOf(s, i).fontSize, 6);
    QVERIFY(!melnoka::ui::LookOf(s, i).bold);
    QVERIFY(!melnoka::CountsAsGiven(melnoka::testing::PlaceAt(s, i)));
    const QImage mark = w->boardView->grab().toImage();
    QTest::keyClick(w->boardView, Qt::Key_Delete);
    QTest::keyClick(w->boardView, Qt::Key_2);
    QCOMPARE(Text(i), QStringLiteral("2"));
    QCOMPARE(melnoka::WhatShows(s.Board[melnoka::CellId(i)]), melnoka::Shows::Entry);
    QVERIFY(w->boardView->grab().toImage() != mark);
  }

  void refusedDigitIsMarkedForAMoment() {
    Open();
    auto& s = w->state();
    Select(At(2, 1));
    QTest::keyClick(w->boardView, Qt::Key_3);  // the given 3 is in the row
    QCOMPARE(w->statusLine->text(), QStringLiteral("Invalid entry"));
    QCOMPARE(s.ConflictMarks, std::vector<int>{At(2, 2)});
    QVERIFY(w->conflictTimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(s.ConflictMarks.empty(), 3000);
    QTest::keyClick(w->boardView, Qt::Key_2);
    QCOMPARE(w->statusLine->text(), QString());
  }

  void clockRunsWhilePlayingAndSolvedStopsIt() {
    Open();
    QVERIFY(w->playClock->isVisible());
    QCOMPARE(w->playClock->text(), QStringLiteral("0:00"));
    // The option hides it, and is remembered by the next window.
    w->Action("playClock")->trigger();
    QVERIFY(!w->playClock->isVisible());
    w.reset();
    Open(false);
    QVERIFY(!w->Action("playClock")->isChecked());
    QVERIFY(!w->playClock->isVisible());
    w->Action("playClock")->trigger();
    QVERIFY(w->playClock->isVisible());

    const char* square[3] = {"123", "231", "312"};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        if (r == 2 && c == 2) continue;
        Select(At(r, c));
        QTest::keyClick(w->boardView, static_cast<Qt::Key>(Qt::Key_0 + square[r - 1][c - 1] - '0'));
      }
    QVERIFY2(w->statusLine->text().startsWith(QStringLiteral("Solved in 0:0")), qPrintable(w->statusLine->text()));
    QVERIFY2(w->statusLine->text().contains(QStringLiteral(" \u2014 your best 3 \u00d7 3 is 0:0")),
             qPrintable(w->statusLine->text()));
    QCOMPARE(port->messages, std::vector<std::string>{});
    // The solve is remembered, and Melnoka > Statistics shows it.
    QVERIFY(melnoka::testing::ReadBytes(w->statisticsFile).find("\t" + (app + "example.fut").toStdString() + "\t1\t") !=
            std::string::npos);
    melnoka::ui::StatisticsWindow stats(w->state());
    QCOMPARE(stats.sizes->rowCount(), 1);
    QCOMPARE(stats.sizes->item(0, 0)->text(), QStringLiteral("3 \u00d7 3"));
    QCOMPARE(stats.sizes->item(0, 1)->text(), QStringLiteral("1"));
    // The example is Gentle: the difficulty of the puzzle as posed, not of the board filled in.
    QCOMPARE(stats.difficulties->rowCount(), 1);
    QCOMPARE(stats.difficulties->item(0, 0)->text(), QStringLiteral("Gentle"));
    QCOMPARE(stats.last->rowCount(), 1);
    QCOMPARE(stats.last->item(0, 2)->text(), QStringLiteral("Gentle"));
    QCOMPARE(stats.last->item(0, 4)->text(), QStringLiteral("example.fut #1"));
  }

  // The statistics by difficulty: the difficulties in their order with the best of each size,
  // the solves of unknown difficulty last, and the difficulty of each of the last solves.
  void statisticsAreGroupedByDifficulty() {
    melnoka::ProgramState s;
    s.Solves = {{"d1", {"", 0, 0}, 5, 95'000, "Tough"},
                {"d2", {"", 0, 0}, 4, 30'000, ""},
                {"d3", {"", 0, 0}, 4, 20'000, "Gentle"},
                {"d4", {"", 0, 0}, 9, 600'000, "Tough"}};
    melnoka::ui::StatisticsWindow stats(s);
    const QStringList rows[] = {{"Gentle", "1", "0:20", "0:20", "4 \u00d7 4  0:20"},
                                {"Tough", "2", "1:35", "5:47", "5 \u00d7 5  1:35 \u00b7 9 \u00d7 9  10:00"},
                                {"Unknown", "1", "0:30", "0:30", "4 \u00d7 4  0:30"}};
    QCOMPARE(stats.difficulties->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) QCOMPARE(stats.difficulties->item(r, c)->text(), rows[r][c]);
    QVERIFY(!stats.difficulties->item(2, 0)->toolTip().isEmpty());
    const char* newestFirst[] = {"Tough", "Gentle", "Unknown", "Tough"};
    for (int r = 0; r < 4; ++r) QCOMPARE(stats.last->item(r, 2)->text(), QString::fromLatin1(newestFirst[r]));
    // With nothing solved, there is nothing to group.
    melnoka::ui::StatisticsWindow none{melnoka::ProgramState()};
    QVERIFY(none.difficulties->isHidden());
  }

  void progressIsKeptWhenTheWindowCloses() {
    Open();
    Select(At(1, 1));
    QTest::keyClick(w->boardView, Qt::Key_1);
    w->close();
    w.reset();
    Open(false);
    QCOMPARE(Text(At(1, 1)), QStringLiteral("1"));
    QCOMPARE(w->statusLine->text(), QStringLiteral("Your numbers from last time are back (Undo takes them away)"));
    QTest::mouseClick(w->undoButton, Qt::LeftButton);
    QCOMPARE(Text(At(1, 1)), QString());
  }

  // The progress goes to its file a few seconds after a change, not only when the window
  // closes, so a program that is killed loses at most those seconds.
  void progressIsWrittenWithinSecondsOfAChange() {
    Open();
    const std::string store = (app + "progress").toStdString();
    Select(At(1, 1));
    QTest::keyClick(w->boardView, Qt::Key_1);
    QVERIFY(w->progressTimer->isActive());
    QVERIFY(w->progressTimer->interval() < 5000);
    QTRY_VERIFY_WITH_TIMEOUT(melnoka::testing::ReadBytes(store).find("\t1,,,,,,,,") != std::string::npos, 6000);
    // It names the puzzle on the board as the one to start on.
    QVERIFY(melnoka::testing::ReadBytes(store).find("shown\t" + (app + "example.fut").toStdString() + "\t1\t") !=
            std::string::npos);
  }

  // The clock stands under Solve > Pause, which hides the board, and while the window is
  // minimised; it goes on from where it stood.
  void theClockStandsWhilePausedOrMinimised_data() {
    QTest::addColumn<bool>("byPause");
    QTest::newRow("Solve > Pause") << true;
    QTest::newRow("minimised") << false;
  }

  void theClockStandsWhilePausedOrMinimised() {
    QFETCH(bool, byPause);
    Open();
    auto& s = w->state();
    static std::int64_t now = 0;
    now = 1'000'000;
    s.Now = [] { return now; };
    melnoka::SetPlayElapsed(s, 61'000);
    if (byPause) {
      w->Action("pause")->trigger();
      QVERIFY(w->Action("pause")->isChecked());
      QVERIFY(!w->boardView->isVisible());
      QVERIFY(w->pausedLabel->isVisible());
    } else {
      w->setWindowState(Qt::WindowMinimized);
      QTRY_VERIFY(s.PlayPausedAt >= 0);
    }
    now += 600'000;
    QCOMPARE(melnoka::PlayClock(s), std::string("1:01"));
    if (byPause) {
      w->Action("pause")->trigger();
      QVERIFY(w->boardView->isVisible());
      QVERIFY(!w->pausedLabel->isVisible());
    } else {
      w->setWindowState(Qt::WindowNoState);
      QTRY_VERIFY(s.PlayPausedAt < 0);
    }
    now += 2'000;
    QCOMPARE(melnoka::PlayClock(s), std::string("1:03"));
  }

  // Every digit of a candidate list lies inside its cell, at the start size and larger, and
  // the digits of a 5 x 5 list are of a readable height.
  void candidateListsStayInsideTheirCells() {
    for (int n : {5, 9}) {
      for (double scale : {1.0, 2.3}) {
        melnoka::ProgramState s;
        melnoka::SetStartupValues(s);
        s.GridSize = n;
        melnoka::BuildBoard(s);
        const int cell = s.CellIndex[1][n == 9 ? 17 : 9];  // the right edge of the top row
        const QRectF r = melnoka::ui::BoardCellRect(s, 0, cell);
        auto paint = [&](const std::string& text) {
          if (!text.empty()) melnoka::testing::PutSolvers(s, cell, text);
          QImage img(int(r.right() * scale) + 20, int(r.bottom() * scale) + 20, QImage::Format_RGB32);
          img.fill(Qt::white);
          QPainter p(&img);
          p.scale(scale, scale);
          melnoka::ui::PaintBoard(p, s, nullptr, 0, QApplication::palette(), QApplication::font());
          return img;
        };
        const QImage empty = paint("");
        const QImage full = paint(n == 9 ? "123456789" : "12345");
        QRect ink;
        for (int y = 0; y < full.height(); ++y)
          for (int x = 0; x < full.width(); ++x)
            if (full.pixel(x, y) != empty.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        const QRect inside = QRectF(r.topLeft() * scale, r.size() * scale).toRect().adjusted(2, 2, -2, -2);
        QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("%1x%1 at %2").arg(n).arg(scale)));
        if (n == 5) QVERIFY2(ink.height() / 2 >= 7 * scale, qPrintable(QString::number(ink.height())));
      }
    }
  }
};

QTEST_MAIN(PlayWindowTest)
#include "play_window_test.moc"
