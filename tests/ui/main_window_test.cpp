// The main window on the offscreen platform: what only the window can get wrong.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "controls/box_control.h"
#include "controls/twips.h"
#include "core/board.h"
#include "creator/generator.h"
#include "edit/cell_edit.h"
#include "puzzlefile/navigation.h"
#include "support/records.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/board_view.h"
#include "ui/creation_dialog.h"
#include "core/build_settings.h"
#include "ui/main_window.h"
#include "ui/menu_table.h"

using melnoka::testing::ReadBytes;
using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::testing::WriteBytes;
using melnoka::ui::MainWindow;
using melnoka::ui::MenuEntry;
using melnoka::ui::MenuKey;
using melnoka::ui::MenuTable;

namespace {

// Three 3 x 3 puzzles; the first is the worked example of the file format.
const std::string kThreePuzzles =
    melnoka::testing::kExample +
    "#2\r\nSecond\r\n3 1 1\r\n1....|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n"
    "#3\r\nThird\r\n3 0 1\r\n....2|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n";

// A configuration that names `puzzles` and a pause of 1500 ms, first line `stamp`.
std::string Config(const QString& puzzles, const std::string& stamp = "12-18-2026 10:00:00") {
  return stamp + "\r\ndefault.col\r\n 0 \r\n" + puzzles.toStdString() + "\r\n 1500\r\n";
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

// Fails the whole test program when the guarded steps do not end in time: a program that
// hangs instead of ending would otherwise only sit there.
class Watchdog {
 public:
  explicit Watchdog(int seconds)
      : thread_([this, seconds] {
          std::unique_lock<std::mutex> lock(m_);
          if (!cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
            std::fprintf(stderr, "FAIL!  : the program did not end within %d s of its close box\n", seconds);
            std::fflush(stderr);
            std::_Exit(3);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> g(m_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread thread_;
};

// The scripted port, with a look at the window while each message is up.
class WindowPort : public ScriptedPort {
 public:
  std::function<void(const std::string&)> onMessage;
  void MessageOk(const std::string& text) override {
    if (onMessage) onMessage(text);
    ScriptedPort::MessageOk(text);
  }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<WindowPort> port;
  std::unique_ptr<MainWindow> w;
  int quits = 0;
  QString app;  // the data folder of this test, ending in the separator

  // A window over a fresh data folder; `prepare` may put files there before start-up.
  void Open(const std::function<void(const QString&)>& prepare = {}, bool shipped = true) {
    home = std::make_unique<WindowFixture>();
    QVERIFY(home->dir.isValid());
    app = home->app;
    if (prepare) prepare(app);
    port = std::make_unique<WindowPort>();
    w = std::make_unique<MainWindow>(port.get());
    quits = 0;
    QVERIFY(home->Show(*w, shipped ? melnoka::ui::ShippedDataDir() : QString(), [this] { ++quits; }));
    // What start-up said; each test then starts with an empty record.
    startup = port->messages;
    port->messages.clear();
    port->log.clear();
  }
  std::vector<std::string> startup;

  // Chooses `key` in whatever context menu the next right click opens; records the menu.
  QString openedMenu;
  void ChooseInPopup(const std::string& key) {
    w->popup = [this, key](QMenu* menu, const QPoint&) -> QAction* {
      openedMenu = menu->objectName();
      QAction* a = key.empty() ? nullptr : w->Action(key);
      if (a) a->trigger();
      return a;
    };
  }
  void RightClick(int cell) {
    openedMenu.clear();
    QTest::mousePress(w->boardView, Qt::RightButton, {}, w->boardView->CellCentre(cell));
    QTest::mouseRelease(w->boardView, Qt::RightButton, {}, w->boardView->CellCentre(cell));
  }
  int At(int r, int c) { return w->state().CellIndex[2 * r - 1][2 * c - 1]; }


  // A 5 x 5 puzzle made by the program's own creator, on the board.
  void PuzzleOnBoard() {
    auto& s = w->state();
    QVERIFY(w->RunCommand([&] {
      melnoka::NewGrid(s, 2);
      QCOMPARE(melnoka::CreatePuzzle(s), 99);
    }));
  }
  int Givens() {
    auto& s = w->state();
    int n = 0;
    for (int i = 0; i <= s.LastCell; ++i)
      if (s.CellKind[i] == 1 && !s.CellText[i].empty()) ++n;
    return n;
  }
  bool BoardMatchesSolution() {
    auto& s = w->state();
    for (int i = 0; i <= s.LastCell; ++i)
      if (s.CellKind[i] == 1 && s.Cell[i].Caption != s.SolutionText[i]) return false;
    return true;
  }

  // A window that talks through the program's own port (real message boxes, a wait that
  // sleeps on the event queue), over a data folder where start-up has nothing to say.
  void OpenWithTheProgramsOwnPort() {
    home = std::make_unique<WindowFixture>();
    app = home->app;
    WriteBytes(app + "three.fut", kThreePuzzles);
    WriteBytes(app + "Melnoka.cfg", Config(app + "three.fut", "marker"));
    w = std::make_unique<MainWindow>();
    quits = 0;
    QVERIFY(home->Show(*w, melnoka::ui::ShippedDataDir(), [this] { ++quits; }));
  }

  // With the configuration and its puzzle file in place.
  void OpenWithThreePuzzles(const std::string& stamp = "12-18-2026 10:00:00") {
    Open([&](const QString& dir) {
      WriteBytes(dir + "three.fut", kThreePuzzles);
      WriteBytes(dir + "Melnoka.cfg", Config(dir + "three.fut", stamp));
    });
  }

 private slots:
  void startUpWithoutConfigurationOrPuzzleFile() {
    // The colour schemes are there, the configuration and the puzzle file are not.
    Open([](const QString& dir) { QFile::copy(melnoka::ui::ShippedDataDir() + "/all.col", dir + "all.col"); }, false);
    const std::string dir = app.toStdString();
    QCOMPARE(startup,
             (std::vector<std::string>{
                 "Configuration file:\r\n" + dir + "Melnoka.cfg\r\ncould not be accessed, new file will be created",
                 "Error reading puzzle# 1 in file:\r\n" + dir + "puzzles.fut"}));
    auto& s = w->state();
    QCOMPARE(s.GridSize, 4);
    for (int i = 0; i <= s.LastCell; ++i) QVERIFY(s.Cell[i].Caption.empty());
    QVERIFY(QFileInfo::exists(app + "Melnoka.cfg"));
  }

  void firstStartGetsTheShippedFiles() {
    Open();
    QVERIFY(QFileInfo::exists(app + "all.col"));
    QVERIFY(QFileInfo::exists(app + "Melnoka.htm"));
    QCOMPARE(w->schemeChooser->currentText(), QStringLiteral("default"));
    QVERIFY(w->schemeChooser->count() >= 6);
    // Nothing to say: the default configuration came with the shipped files, and the
    // shipped puzzles are read.
    QCOMPARE(startup, std::vector<std::string>{});
    QVERIFY(QFileInfo::exists(app + "Melnoka.cfg"));
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QCOMPARE(w->windowTitle(), app + "puzzles.fut");
    // The first puzzle invites a newcomer: a middling size, easy, with givens to start from.
    auto& s = w->state();
    QVERIFY2(s.GridSize == 5 || s.GridSize == 6, qPrintable(QString::number(s.GridSize)));
    QVERIFY2(w->titleBox->text().contains(QStringLiteral("Easy")), qPrintable(w->titleBox->text()));
    QVERIFY(s.ClueTotal > 0);

    // A configuration that goes missing later is reported at the next start.
    const QString folder = app;
    w.reset();
    QVERIFY(QFile::remove(folder + "Melnoka.cfg"));
    port = std::make_unique<WindowPort>();
    w = std::make_unique<MainWindow>(port.get());
    w->onQuit = [] {};
    w->Start(folder.toStdString(), melnoka::ui::ShippedDataDir());
    QCOMPARE(port->messages.size(), std::size_t(1));
    QVERIFY(port->messages[0].find("could not be accessed") != std::string::npos);
  }

  void shippedFilesNeverOverwriteTheUsersOwn() {
    Open([](const QString& dir) { WriteBytes(dir + "all.col", "mine.col\r\n"); });
    QCOMPARE(ReadBytes(app + "all.col"), std::string("mine.col\r\n"));
  }

  void startUpWithConfigurationAndPuzzleFile() {
    OpenWithThreePuzzles();
    QVERIFY(startup.empty());
    QCOMPARE(w->windowTitle(), app + "three.fut");
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QCOMPARE(w->countLabel->text(), QStringLiteral(" of 3"));
    QCOMPARE(w->titleBox->text(), QStringLiteral("Example"));
    QCOMPARE(w->PuzInfo[0]->text(), QStringLiteral("3"));
    QCOMPARE(w->state().PauseTimer.Interval, 1500);
    QCOMPARE(w->schemeChooser->currentText(), QStringLiteral("default"));
    QCOMPARE(QString::fromStdString(w->state().Cell[At(2, 2)].Caption), QStringLiteral("3"));
  }

  // The file the program is started on is opened as File > Load opens it: its first puzzle,
  // or the message and the file before it kept.
  void theFileGivenAtStartIsLoaded() {
    OpenWithThreePuzzles();
    WriteBytes(app + "other.fut", kThreePuzzles);
    w->OpenFile((app + "other.fut").toStdString());
    QCOMPARE(w->windowTitle(), app + "other.fut");
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QVERIFY(port->messages.empty());
    WriteBytes(app + "garbage.fut", "no puzzle here\r\n");
    w->OpenFile((app + "garbage.fut").toStdString());
    QCOMPARE(port->messages, std::vector<std::string>{"Error reading puzzle# 1"});
    QCOMPARE(w->windowTitle(), app + "other.fut");
    QCOMPARE(QString::fromStdString(w->state().PuzzleFile), app + "other.fut");
  }

  void navigationWrapsAndAsksBeforeDiscardingChanges() {
    OpenWithThreePuzzles();
    QTest::mouseClick(w->navigationButtons[0], Qt::LeftButton);  // previous, from the first
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("3"));
    QCOMPARE(w->titleBox->text(), QStringLiteral("Third"));
    QVERIFY(port->questions.empty());

    ChooseInPopup("numberEntry(1)");
    RightClick(At(2, 2));
    port->answers = {false};
    QTest::mouseClick(w->navigationButtons[2], Qt::LeftButton);  // next: the change is kept
    QCOMPARE(port->questions, std::vector<std::string>{"Discard all changes?"});
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("3"));
    port->answers = {true};
    QTest::mouseClick(w->navigationButtons[2], Qt::LeftButton);  // next, from the last
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QVERIFY(w->state().Edits.empty());

    // Typing a position and Enter jumps there; a position out of range changes nothing.
    w->puzzleNumberBox->setFocus();
    w->puzzleNumberBox->selectAll();
    QTest::keyClicks(w->puzzleNumberBox, "2");
    QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
    QCOMPARE(w->titleBox->text(), QStringLiteral("Second"));
    w->puzzleNumberBox->selectAll();
    QTest::keyClicks(w->puzzleNumberBox, "9");
    QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
    QCOMPARE(w->titleBox->text(), QStringLiteral("Second"));
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("9"));
  }

  void theTitleBoxFlowsBackIntoTheModel() {
    OpenWithThreePuzzles();
    w->titleBox->selectAll();
    QTest::keyClicks(w->titleBox, "Mine");
    QCOMPARE(w->state().TitleText, std::string("Mine"));
  }

  void exitAsksAndWritesTheConfiguration() {
    OpenWithThreePuzzles("marker");
    port->answers = {false};
    w->Action("exit")->trigger();
    QCOMPARE(port->questions, std::vector<std::string>{"Exit?"});
    QCOMPARE(quits, 0);
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
    port->answers = {true};
    w->Action("exit")->trigger();
    QCOMPARE(quits, 1);
    const std::string written = ReadBytes(app + "Melnoka.cfg");
    QVERIFY(FirstLine(written) != "marker");
    QVERIFY(written.find((app + "three.fut").toStdString()) != std::string::npos);
  }

  // The window comes back where it was left and at its size, through the close box or Exit;
  // Melnoka.cfg keeps its lines.
  void theWindowRemembersItsPlaceAndSize() {
    OpenWithThreePuzzles();
    const QString settings = home->settings;
    const QSize bigger = w->size() + QSize(120, 90);
    w->resize(bigger);
    QTRY_COMPARE(w->size(), bigger);
    const std::string config = ReadBytes(app + "Melnoka.cfg");
    w->close();
    QCOMPARE(ReadBytes(app + "Melnoka.cfg"), config);
    w = std::make_unique<MainWindow>(port.get());
    QCOMPARE(w->size(), bigger);
    // Exit writes the place as well.
    QVERIFY(home->Show(*w));
    w->resize(bigger + QSize(10, 10));
    QTRY_COMPARE(w->size(), bigger + QSize(10, 10));
    port->answers = {true};
    w->Action("exit")->trigger();
    w = std::make_unique<MainWindow>(port.get());
    QCOMPARE(w->size(), bigger + QSize(10, 10));
    QVERIFY(QFileInfo::exists(settings + "/Melnoka/Melnoka.conf"));
  }

  void closeBoxEndsWithoutWritingTheConfiguration() {
    OpenWithThreePuzzles("marker");
    w->close();
    QCOMPARE(quits, 1);
    QVERIFY(port->questions.empty());
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
  }

  void pacedSolveStepsOnTheSpaceBar() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseTimer.Interval = 20000;  // the timer never ends a step here: the space bar does
    w->titleBox->setFocus();
    const QString title = w->titleBox->text();
    int waits = 0, highlighted = 0;
    QStringList steps;
    port->onWait = [&] {
      ++waits;
      if (s.StatusLine.find("new candidate: ") != std::string::npos) {
        steps << QString::fromStdString(s.StatusLine);
        QCOMPARE(w->statusLine->text(), QString::fromStdString(s.StatusLine));
        QVERIFY(w->pauseTimer->isActive());
        for (int i = 0; i <= s.LastCell; ++i)
          if (s.Cell[i].BackColor == s.StepCellColour) ++highlighted;
      }
      QTest::keyClick(w->titleBox, Qt::Key_Space);
    };
    w->Action("autoSolveWithPause")->trigger();
    QVERIFY(steps.size() > 0);
    QCOMPARE(highlighted, steps.size());  // each step marks its target
    QCOMPARE(w->titleBox->text(), title);  // the space bar went to the steps, not the box
    QCOMPARE(port->messages, std::vector<std::string>{"Done"});
    QCOMPARE(w->statusLine->text(), QStringLiteral("Solved"));
    QVERIFY(BoardMatchesSolution());
    QVERIFY(!w->pauseTimer->isActive());
    QVERIFY(w->menuBar()->isEnabled());
  }

  void pacedSolveRunsOnTheTimer() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseTimer.Interval = 15;
    int waits = 0;
    port->onWait = [&] {
      // The start waits for the user; after that only the timer moves the steps on.
      if (++waits == 1) QTest::mouseClick(w->centralWidget(), Qt::LeftButton, {}, QPoint(200, w->centralWidget()->height() - 3));
    };
    w->Action("autoSolveWithPause")->trigger();
    QCOMPARE(port->messages, std::vector<std::string>{"Done"});
    QVERIFY(BoardMatchesSolution());
  }

  void pacedSolveCancelledMidWait() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    const int givens = Givens();
    s.PauseTimer.Interval = 20000;
    int waits = 0;
    port->onWait = [&] {
      if (++waits == 4)
        QTest::mouseClick(w->cancelButton, Qt::LeftButton);
      else
        QTest::keyClick(w.get(), Qt::Key_Space);
    };
    w->Action("autoSolveWithPause")->trigger();
    QCOMPARE(waits, 4);
    QCOMPARE(w->statusLine->text(), QStringLiteral("Interactive solve Cancelled"));
    QVERIFY(!s.PausedSolveRunning);
    QCOMPARE(Givens(), givens);
    for (int i = 0; i <= s.LastCell; ++i)
      if (s.CellKind[i] == 1 && s.GivenValue[i] == 0) QCOMPARE(QString::fromStdString(s.Cell[i].Caption), QString());
    QVERIFY(!w->pauseTimer->isActive());
  }

  void singlePuzzleShowsTheBusyOverlayAndItsResult() {
    Open();
    auto& s = w->state();
    // 6 x 6: on 8 x 8 and 9 x 9 the generator now and then uses up its attempts and the
    // command rightly ends in "Could not create a unique puzzle".
    w->Action("newGrid(3)")->trigger();  // 6 x 6
    bool overlaySeen = false;
    QString busyText;
    port->onDoEvents = [&] {
      if (w->busyOverlay->isVisible()) {
        overlaySeen = true;
        busyText = w->busyLabel->text();
      }
    };
    w->Action("singlePuzzle")->trigger();
    QVERIFY(overlaySeen);
    QCOMPARE(busyText, QStringLiteral("Creating Puzzle\nSize= 6x6"));
    QVERIFY(!w->busyOverlay->isVisible());
    QVERIFY2(port->messages == std::vector<std::string>{"Done"},
             port->messages.empty() ? "no message" : port->messages.front().c_str());
    QVERIFY(w->titleBox->text().startsWith(QStringLiteral("Auto (VeryHard) ")));
    QCOMPARE(w->statusLine->text(), QStringLiteral("New puzzle created"));
    QCOMPARE(w->PuzInfo[0]->text(), QStringLiteral("6"));
    QCOMPARE(w->PuzInfo[2]->text(), QStringLiteral("3"));
    QVERIFY(w->menuBar()->isEnabled());
    (void)s;
  }

  void closeBoxEndsACreationPromptly_data() {
    QTest::addColumn<bool>("batch");
    QTest::newRow("Single Puzzle") << false;
    QTest::newRow("Multiple Puzzles") << true;
  }

  void closeBoxEndsACreationPromptly() {
    QFETCH(bool, batch);
    Open();
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    const QString out = app + "batch.fut";
    if (batch) {
      QTimer::singleShot(0, this, [&] {
        auto* d = qobject_cast<melnoka::ui::CreationDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->sizeChooser->setCurrentIndex(d->sizeChooser->findText("09"));
        d->countBox->setText("50");
        d->outputFileBox->setText(out);
        d->createButton->click();
      });
    }
    int calls = 0;
    port->onDoEvents = [&] {
      if (++calls == 20) w->close();
    };
    QElapsedTimer clock;
    clock.start();
    {
      Watchdog guard(30);
      w->Action(batch ? "multiplePuzzles" : "singlePuzzle")->trigger();
    }
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(quits, 1);
    QCOMPARE(calls, 20);  // the window handled no more events after the close
    QVERIFY(port->messages.empty());
    QVERIFY(!w->isVisible());
    if (batch) {
      // What was written before the close stays, as whole records.
      const std::string written = ReadBytes(out);
      QVERIFY(written.empty() || written.substr(0, 3) == "#1\r");
      QVERIFY(written.empty() || written.substr(written.size() - 2) == "\r\n");
    }
  }

  void aPacedWaitSleepsUntilSomethingHappens() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseTimer.Interval = 20000;
    QElapsedTimer clock;
    int stepWaits = 0;
    port->onWait = [&] {
      if (s.StatusLine.find("new candidate: ") == std::string::npos) {
        QTest::keyClick(w.get(), Qt::Key_Space);  // the start
        return;
      }
      if (!clock.isValid()) clock.start();
      ++stepWaits;
      if (clock.elapsed() > 800) QTest::mouseClick(w->cancelButton, Qt::LeftButton);
    };
    w->Action("autoSolveWithPause")->trigger();
    // A wait returns when an event came (here at the latest every 50 ms), not over and over.
    QVERIFY2(stepWaits < 40, qPrintable(QString::number(stepWaits)));
  }

  void verifyTintsTheCellWhileItsMessageIsUp() {
    Open();
    auto& s = w->state();
    w->Action("newGrid(0)")->trigger();  // 3 x 3
    ChooseInPopup("numberEntry(3)");
    RightClick(At(1, 1));
    s.CellText[At(1, 1) + 1] = s.Cell[At(1, 1) + 1].Caption = "<";  // 3 < something: impossible
    QColor during;
    port->onMessage = [&](const std::string&) {
      QCoreApplication::processEvents();
      during = w->boardView->grab().toImage().pixelColor(w->boardView->CellRect(At(1, 1)).toRect().topLeft() + QPoint(4, 4));
    };
    w->Action("verify")->trigger();
    QCOMPARE(port->messages.size(), std::size_t(1));
    QCOMPARE(during, QColor(150, 50, 50));
    QVERIFY(s.Cell[At(1, 1)].BackColor != melnoka::RGB(150, 50, 50));
  }

  void multiplePuzzlesRunsTheDialogAndShowsItsProgress() {
    Open();
    const QString out = app + "batch.fut";
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<melnoka::ui::CreationDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      d->sizeChooser->setCurrentIndex(d->sizeChooser->findText("03"));
      d->countBox->setText("2");
      d->outputFileBox->setText(out);
      d->createButton->click();
    });
    QStringList titles;
    QString busy;
    port->onDoEvents = [&] {
      if (!titles.contains(w->windowTitle())) titles << w->windowTitle();
      if (w->busyOverlay->isVisible() && busy.isEmpty()) busy = w->busyLabel->text();
    };
    w->Action("multiplePuzzles")->trigger();
    QVERIFY(titles.contains(QStringLiteral("New 1 of 2")));
    QVERIFY(titles.contains(QStringLiteral("New 2 of 2")));
    QCOMPARE(busy, "Creating puzzle 1 of 2\nSize= 3x3\nOutput File: " + out);
    QCOMPARE(port->messages, std::vector<std::string>{" 2 Puzzles added to file: " + out.toStdString()});
    QVERIFY(!w->busyOverlay->isVisible());
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));  // the puzzle shown before is back
  }

  void closeBoxEndsAPacedWaitPromptly_data() {
    QTest::addColumn<int>("closeAt");
    QTest::newRow("waiting for the start") << 1;
    QTest::newRow("inside a step") << 3;
  }

  void closeBoxEndsAPacedWaitPromptly() {
    QFETCH(int, closeAt);
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseTimer.Interval = 20000;
    int waits = 0;
    port->onWait = [&] {
      if (++waits == closeAt) w->close();
      else QTest::keyClick(w.get(), Qt::Key_Space);
    };
    QElapsedTimer clock;
    clock.start();
    {
      Watchdog guard(30);
      w->Action("autoSolveWithPause")->trigger();
    }
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(waits, closeAt);  // nothing waited after the close
    QCOMPARE(quits, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(port->messages.empty());  // no result box on the way out
    QVERIFY(!w->RunCommand([] {}));   // and nothing runs any more
  }

  void closeBoxEndsASolvePromptly() {
    Open();
    PuzzleOnBoard();
    int calls = 0;
    port->onDoEvents = [&] {
      if (++calls == 1) w->close();  // in the first pass of the rules
    };
    {
      Watchdog guard(30);
      w->Action("autoSolve")->trigger();
    }
    QCOMPARE(calls, 1);
    QCOMPARE(quits, 1);
    QVERIFY(port->messages.empty());
    QVERIFY(!w->isVisible());
  }

  // The same through the program's own port, whose paced wait sleeps on the event queue:
  // the close comes from the queue while nothing else happens. A result box would wait for
  // an answer here, and the watchdog would end the test.
  void closeBoxEndsARealPacedWaitPromptly_data() {
    QTest::addColumn<bool>("started");
    QTest::newRow("waiting for the start") << false;
    QTest::newRow("inside a step") << true;
  }

  void closeBoxEndsARealPacedWaitPromptly() {
    QFETCH(bool, started);
    OpenWithTheProgramsOwnPort();
    auto& s = w->state();
    QVERIFY(w->RunCommand([&] {
      melnoka::NewGrid(s, 4);  // 7 x 7
      QCOMPARE(melnoka::CreatePuzzle(s), 99);
    }));
    s.PauseTimer.Interval = 20000;
    bool stepSeen = false;
    if (started) QTimer::singleShot(50, w.get(), [&] { QTest::keyClick(w.get(), Qt::Key_Space); });
    QTimer::singleShot(400, w.get(), [&] {
      stepSeen = s.StatusLine.find("new candidate: ") != std::string::npos;
      w->close();
    });
    {
      Watchdog guard(30);
      w->Action("autoSolveWithPause")->trigger();
    }
    QCOMPARE(stepSeen, started);
    QCOMPARE(quits, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->CommandRunning());
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
  }

  void closeBoxEndsARealCreationPromptly() {
    OpenWithTheProgramsOwnPort();
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    // The close comes with the first events the creation lets run.
    QTimer::singleShot(0, w.get(), [&] { w->close(); });
    {
      Watchdog guard(30);
      w->Action("singlePuzzle")->trigger();
    }
    QCOMPARE(quits, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->CommandRunning());
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
  }
 private slots:
  void cleanup() {
    w.reset();
    port.reset();
    home.reset();
  }

  void menuTreeFollowsTheTable() {
    Open();
    // The captions carry a mnemonic: Alt and the underlined letter open a menu.
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({"&Melnoka", "&File", "&Puzzle", "&Create", "&Edit", "&Solve", "P&rint"}));

    // Every menu lists its items in the order of the table, with their captions.
    std::map<std::string, QStringList> expected;
    for (const MenuEntry& item : MenuTable())
      if (*item.parent) expected[item.parent] << QString::fromStdString(MenuKey(item)) + "=" + item.caption;
    for (const auto& [parent, items] : expected) {
      QMenu* menu = w->Menu(parent);
      QVERIFY2(menu, parent.c_str());
      QStringList got;
      for (QAction* a : menu->actions())
        got << a->objectName() + "=" + (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove('&'));
      QCOMPARE(got, items);
    }
    for (const char* hidden : {"numberMenu", "horizontalSignMenu", "verticalSignMenu"})
      QVERIFY(!w->menuBar()->actions().contains(w->Menu(hidden)->menuAction()));

    // Only Redo may be disabled (the digits above the grid size are hidden); only the two
    // switches of play are checks; the items with keys show them.
    QStringList disabled, keys;
    for (const MenuEntry& item : MenuTable()) {
      QAction* a = w->Action(MenuKey(item));
      QVERIFY(a);
      QCOMPARE(a->isCheckable(), MenuKey(item) == "editPuzzle" || MenuKey(item) == "playClock");
      if (!a->shortcut().isEmpty()) keys << a->objectName() + "=" + a->shortcut().toString();
      if (a->isVisible() && !a->isEnabled()) disabled << QString::fromStdString(MenuKey(item));
    }
    keys.sort();
    QStringList expectedKeys({"exit=Ctrl+Q", "help=F1", "load=Ctrl+O", "undo=Ctrl+Z"});
    if (w->Action("redo")) expectedKeys << "redo=Ctrl+Shift+Z";
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    // Every other item reaches a command, except the separators and the "Cancel" items that
    // only close their menu.
    for (const MenuEntry& item : MenuTable()) {
      const std::string key = MenuKey(item);
      const std::string caption = item.caption;
      if (w->Menu(key) || caption == "-" || caption == "Cancel" || melnoka::ui::MenuItemLater(key)) continue;
      QVERIFY2(w->HasCommand(key), key.c_str());
    }
    // Redo is off while there is nothing to put back.
    QCOMPARE(disabled, QStringList({"redo"}));
  }

  void rightClickOpensTheMenuOfTheCellKind() {
    Open();
    ChooseInPopup("");
    auto& s = w->state();
    RightClick(At(2, 3));
    QCOMPARE(openedMenu, QStringLiteral("numberMenu"));
    RightClick(At(1, 1) + 1);
    QCOMPARE(openedMenu, QStringLiteral("horizontalSignMenu"));
    RightClick(At(1, 1) + s.LayoutSize);
    QCOMPARE(openedMenu, QStringLiteral("verticalSignMenu"));
    RightClick(At(1, 1) + s.LayoutSize + 1);  // a corner: no menu
    QCOMPARE(openedMenu, QString());
    // A 4 x 4 board offers the digits 1 to 4 only.
    w->Action("newGrid(1)")->trigger();
    QVERIFY(w->Action("numberEntry(4)")->isVisible());
    QVERIFY(!w->Action("numberEntry(5)")->isVisible());
  }

  void digitAndSignAreEnteredAndUndone() {
    Open();
    w->Action("newGrid(1)")->trigger();  // an empty 4 x 4 board
    auto& s = w->state();
    const int n = At(1, 1), sign = At(1, 1) + 1;
    ChooseInPopup("numberEntry(2)");
    RightClick(n);
    QCOMPARE(QString::fromStdString(s.Cell[n].Caption), QStringLiteral("2"));
    ChooseInPopup("horizontalSign(2)");  // "<"
    RightClick(sign);
    QCOMPARE(QString::fromStdString(s.CellText[sign]), QStringLiteral("<"));
    QCOMPARE(s.Edits.undo.size(), std::size_t(2));

    QTest::mouseClick(w->undoButton, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(s.CellText[sign]), QString());
    QCOMPARE(QString::fromStdString(s.CellText[n]), QStringLiteral("2"));
    QTest::mouseClick(w->undoButton, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(s.Cell[n].Caption), QString());
    QVERIFY(s.Edits.empty());
  }

  // Every key on the board runs the command of an item of the cell's own menu: the same
  // command, checks, messages and undo step.
  void keyboardRunsTheCommandsOfTheMenuItems() {
    Open();
    w->Action("newGrid(1)")->trigger();  // an empty 4 x 4 board
    auto& s = w->state();
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 1)));
    QCOMPARE(w->SelectedCell(), At(1, 1));
    QVERIFY(w->boardView->hasFocus());

    // Each key runs the command of the cell's menu item: what the cell shows after it.
    struct Step {
      int key;
      const char* text;
      int cell;            // the cell selected before the key
      const char* shows;   // what that cell shows after the key; nullptr: a move
      int selectedAfter;   // -1: unchanged
      Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const int L = s.LayoutSize;
    const int n = At(1, 1), h = At(1, 1) + 1, v = At(1, 1) + L;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Step steps[] = {
        {Qt::Key_H, "h", n, "1234", -1},              {Qt::Key_3, "3", n, "3", -1},
        {Qt::Key_Delete, "", n, "", -1},              {Qt::Key_3, "3", n, "3", -1},
        {Qt::Key_0, "0", n, "", -1},
        {Qt::Key_7, "7", n, "", -1},                  // not on a 4 x 4 board
        {Qt::Key_Left, "", n, nullptr, n},            // the edge
        {Qt::Key_Right, "", n, nullptr, At(1, 2)},    // a plain arrow: number cell to number cell
        {Qt::Key_Down, "", At(1, 2), nullptr, At(2, 2)},  {Qt::Key_Up, "", At(2, 2), nullptr, At(1, 2)},
        {Qt::Key_Left, "", At(1, 2), nullptr, n},
        {Qt::Key_Right, "", n, nullptr, h, shift},    // Shift: onto the sign between
        {Qt::Key_Less, "<", h, "<", -1},
        {Qt::Key_Greater, ">", h, ">", -1},           {Qt::Key_Backspace, "", h, "", -1},
        {Qt::Key_3, "3", h, "", -1},                  // no digit on a sign
        {Qt::Key_Down, "", h, nullptr, At(2, 1) + 1, shift},  // over the corner to the next sign
        {Qt::Key_Up, "", At(2, 1) + 1, nullptr, h},   // a plain arrow across a sign: the next sign
        {Qt::Key_Right, "", h, nullptr, At(1, 2)},    // along it: the number cell beyond
        {Qt::Key_Left, "", At(1, 2), nullptr, n},     {Qt::Key_Down, "", n, nullptr, v, shift},
        {Qt::Key_AsciiCircum, "^", v, "^", -1},
        {Qt::Key_V, "v", v, "v", -1},                 {Qt::Key_Delete, "", v, "", -1},
        {Qt::Key_Down, "", v, nullptr, At(2, 1)},
    };
    for (const Step& step : steps) {
      QCOMPARE(w->SelectedCell(), step.cell);
      QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers, QString::fromLatin1(step.text));
      const int before = w->SelectedCell();
      QCoreApplication::sendEvent(w->boardView, &press);
      if (step.shows) QCOMPARE(QString::fromStdString(PlainCaption(s.Cell[before])), QString::fromLatin1(step.shows));
      QCOMPARE(w->SelectedCell(), step.selectedAfter < 0 ? before : step.selectedAfter);
    }

    // What the items do, done by keys: a digit, its undo entry, a refused digit.
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 2)));
    s.Edits.clear();
    QTest::keyClicks(w->boardView, "2");
    QCOMPARE(QString::fromStdString(s.CellText[At(1, 2)]), QStringLiteral("2"));
    QCOMPARE(s.GivenValue[At(1, 2)], 2);
    QCOMPARE(s.Edits.undo.size(), std::size_t(1));
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 3)));
    QTest::keyClicks(w->boardView, "2");
    QCOMPARE(w->statusLine->text(), QStringLiteral("Invalid entry"));
    QCOMPARE(s.Edits.undo.size(), std::size_t(1));
  }

  // At start and after every read the keyboard is on the board, on its top-left number cell,
  // whichever way the puzzle was read, and so it is on a board set up anew.
  void theKeyboardStartsOnTheBoardAfterEveryRead() {
    OpenWithThreePuzzles();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto& s = w->state();
    QCOMPARE(w->SelectedCell(), At(1, 1));
    QVERIFY(w->boardView->hasFocus());
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"Enter in the Puzzle# box", [&] {
           w->puzzleNumberBox->setFocus();
           w->puzzleNumberBox->setText("3");
           QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
         }},
        {"a navigation button", [&] { QTest::mouseClick(w->navigationButtons[1], Qt::LeftButton); }},
        {"Reload", [&] { w->Action("reload")->trigger(); }},
        {"New Grid", [&] { w->Action("newGrid(2)")->trigger(); }},
        {"Clear Grid", [&] {
           port->answers = {true};
           w->Action("clearGrid")->trigger();
         }},
    };
    for (const auto& [how, read] : reads) {
      QTest::keyClick(w->boardView, Qt::Key_Right);
      QVERIFY(w->SelectedCell() != At(1, 1));
      w->titleBox->setFocus();
      read();
      QVERIFY2(w->boardView->hasFocus(), how);
      QVERIFY2(w->SelectedCell() == At(1, 1), how);
    }
    (void)s;
  }

  // Tab goes round the board, the navigation bar left to right, the Puzzle# box, Undo and
  // Cancel and the title; a focused button takes the space bar as a click and shows a ring.
  void tabGoesRoundTheWindow() {
    OpenWithThreePuzzles();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto& s = w->state();
    QWidget* board = w->boardView;
    QList<QWidget*> expected = {w->navigationButtons[1], w->navigationButtons[0], w->navigationButtons[4],
                                w->navigationButtons[2], w->navigationButtons[3], w->puzzleNumberBox,
                                w->undoButton,           w->cancelButton,         w->titleBox,
                                board};
    QList<QWidget*> got;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      got << QApplication::focusWidget();
    }
    QCOMPARE(got, expected);
    // The focused button's ring: its face differs from the same button without the keyboard.
    auto* next = w->navigationButtons[2];
    const QImage plain = next->grab().toImage();
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(next->grab().toImage() != plain);
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(s.PuzzleNow, 2);
    QVERIFY(board->hasFocus());  // the read puts the keyboard back on the board
  }

  // Alt and a menu's underlined letter open it.
  void altAndTheLetterOpenAMenu() {
    Open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTimer::singleShot(0, this, [this] {
      QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    });
    QTRY_VERIFY(w->Menu("fileMenu")->isVisible());
    w->Menu("fileMenu")->close();
  }

  void standardShortcutsReachTheirCommands() {
    Open();
    w->Action("newGrid(1)")->trigger();
    auto& s = w->state();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 1)));
    QTest::keyClicks(w->boardView, "1");
    QCOMPARE(s.Edits.undo.size(), std::size_t(1));
    QTest::keyClick(w->boardView, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(s.Edits.empty());
    QCOMPARE(QString::fromStdString(s.CellText[At(1, 1)]), QString());

    port->fileNames = {""};  // the file request is turned down
    QTest::keyClick(w->boardView, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(port->pickerModes.size(), std::size_t(1));
    port->answers = {false};
    QTest::keyClick(w->boardView, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(port->questions, std::vector<std::string>{"Exit?"});
    bool help = false;
    connect(w->Action("help"), &QAction::triggered, this, [&] { help = true; });
    QTest::keyClick(w->boardView, Qt::Key_F1);
    QCOMPARE(help, w->Action("help")->isEnabled());
    // The help window came up beside the main window; back to the main window.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && t->windowTitle() == QStringLiteral("Melnoka v%1 Help").arg(QLatin1String(melnoka::kVersion))) t->close();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Escape stops a running command as the Cancel button does, and does nothing otherwise.
    QTest::keyClick(w->boardView, Qt::Key_Escape);
    QVERIFY(!s.CancelRequested);
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    int calls = 0;
    port->onDoEvents = [&] {
      if (++calls == 3) QTest::keyClick(w->boardView, Qt::Key_Escape);
    };
    w->Action("singlePuzzle")->trigger();
    QCOMPARE(port->messages.back(), std::string("Could not create a unique puzzle"));
    QVERIFY(calls < 20);
  }

  // The status line never cuts what is written there: a second line, or a smaller font.
  void theStatusLineShowsItsWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("paced solve") << "Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs";
    QTest::newRow("batch") << "Puzzle# 12, Size= 9x9, Constraints= 104, Clues=  24, Level= VeryEasy";
    QTest::newRow("step") << "Remove naked triples 2, 4, 6 from column 7 except rows 1, 5, 8, new candidate: 13579";
    QTest::newRow("short") << "Solved";
  }

  void theStatusLineShowsItsWholeText() {
    QFETCH(QString, text);
    Open();
    w->state().StatusLine = text.toStdString();
    w->SyncFromModel();
    const QRect room = w->statusLine->contentsRect();
    const QRect need = QFontMetrics(w->statusLine->font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height())));
    QVERIFY(w->statusLine->font().pointSizeF() >= 7);  // still readable
    // It stays below the board, inside the window.
    QVERIFY(w->statusLine->geometry().bottom() < w->centralWidget()->height());
    QVERIFY(w->statusLine->geometry().top() * melnoka::ui::kTwipsPerPixel >= 6690);
  }

  // Left to right First, Previous, Random, Next, Last: each face, tooltip and move agree, and
  // during a demonstration each sets the pause its hint names.
  void navigationFacesMatchTheirMoves() {
    OpenWithThreePuzzles();
    auto& s = w->state();
    std::array<melnoka::ui::BoxControl*, 5> byPlace = w->navigationButtons;
    std::sort(byPlace.begin(), byPlace.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList faces, tips;
    for (auto* b : byPlace) {
      faces << b->property("iconName").toString();
      tips << b->ToolTipText();
    }
    QCOMPARE(faces, QStringList({"first", "previous", "random", "next", "last"}));
    QCOMPARE(tips, QStringList({"First puzzle", "Previous puzzle", "Random puzzle", "Next puzzle", "Last puzzle"}));
    struct Move {
      int place, from, to;
    };
    for (const Move& m : {Move{0, 2, 1}, Move{1, 2, 1}, Move{3, 2, 3}, Move{4, 2, 3}, Move{1, 1, 3}}) {
      s.PuzzleNumberText = std::to_string(m.from);
      QVERIFY(w->RunCommand([&] { melnoka::OnPuzzleNumberKey(s, 13); }));
      QCOMPARE(s.PuzzleNow, m.from);
      QTest::mouseClick(byPlace[m.place], Qt::LeftButton);
      QCOMPARE(s.PuzzleNow, m.to);
    }
    // The pause: |< the shortest, >| the longest, < longer, > shorter, ? four seconds.
    s.PausedSolveRunning = true;
    const int pauses[5] = {10, 210, 4000, 3800, 20000};
    for (int place = 0; place < 5; ++place) {
      s.PauseTimer.Interval = place == 1 ? 10 : 4000;
      QTest::mouseClick(byPlace[place], Qt::LeftButton);
      QCOMPARE(s.PauseTimer.Interval, pauses[place]);
    }
    s.PausedSolveRunning = false;
  }

  // A larger window is a larger form: the board, the bars and their texts grow by one factor,
  // and the mouse still finds the cells.
  void theWindowScalesUniformly() {
    Open();
    auto& s = w->state();
    const QRectF last = w->boardView->CellRect(s.LastCell);
    const QRect title = w->titleBox->geometry();
    const double points = w->titleBox->font().pointSizeF();
    const QSize start = w->size();
    QCOMPARE(w->Scale(), 1.0);
    w->resize(start.width() * 2, start.height() * 2 + 200);  // taller than wide: the width rules
    QTRY_COMPARE(w->centralWidget()->width(), start.width() * 2);
    const double k = w->Scale();
    QVERIFY2(k > 1.9 && k < 2.1, qPrintable(QString::number(k)));
    const QRectF grown = w->boardView->CellRect(s.LastCell);
    QVERIFY(std::abs(grown.width() - last.width() * k) < 1);
    QVERIFY(std::abs(grown.left() - last.left() * k) < 1);
    QVERIFY(std::abs(w->titleBox->width() - title.width() * k) <= 2);
    QVERIFY(std::abs(w->titleBox->font().pointSizeF() - points * k) < 0.1);
    const int icon = static_cast<int>(std::lround(16 * k));
    QCOMPARE(w->navigationButtons[0]->PictureSize(), QSize(icon, icon));
    QCOMPARE(w->boardView->CellAt(grown.center()), s.LastCell);
    QVERIFY(w->boardView->rect().contains(grown.toRect()));
    // Back to the start size, back to the layout.
    w->resize(start);
    QTRY_COMPARE(w->Scale(), 1.0);
    QCOMPARE(w->boardView->CellRect(s.LastCell), last);
  }

  void theStatusLineFollowsTheMouse() {
    Open();
    auto& s = w->state();
    ChooseInPopup("numberEntry(3)");
    RightClick(At(1, 2));
    // On a real display the pointer moves a moment later.
    QTest::mouseMove(w->boardView, w->boardView->CellCentre(At(1, 2)));
    QTRY_COMPARE(w->statusLine->text(), QStringLiteral("Row= 1, Col= 2, Candidates= 3"));
    QTest::mouseMove(w->boardView, w->boardView->CellCentre(At(2, 2)));
    QTRY_COMPARE(w->statusLine->text(), QString());
    (void)s;
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
