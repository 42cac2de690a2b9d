// What the main window's tests share: a window over a data folder of its own with a scripted
// port, the puzzle files and configuration they start from, and a watchdog for the close box.
#pragma once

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
#include "draw/twips.h"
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
#include "ui/qt_port.h"

using melnoka::testing::ReadBytes;
using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::testing::WriteBytes;
using melnoka::ui::MainWindow;
using melnoka::ui::MenuEntry;
using melnoka::ui::MenuKey;
using melnoka::ui::MenuTable;


namespace melnoka::testing {

// Three 3 x 3 puzzles; the first is the worked example of the file format.
inline const std::string kThreePuzzles =
    melnoka::testing::kExample +
    "#2\r\nSecond\r\n3 1 1\r\n1....|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n"
    "#3\r\nThird\r\n3 0 1\r\n....2|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n";

// A configuration that names `puzzles` and a pause of 1500 ms, first line `stamp`.
inline std::string Config(const QString& puzzles, const std::string& stamp = "12-18-2026 10:00:00") {
  return stamp + "\r\ndefault.col\r\n 0 \r\n" + puzzles.toStdString() + "\r\n 1500\r\n";
}

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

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

}  // namespace melnoka::testing

using melnoka::testing::Config;
using melnoka::testing::FirstLine;
using melnoka::testing::kThreePuzzles;
using melnoka::testing::Watchdog;
using melnoka::testing::WindowPort;

// The window, its port and its home, and the steps the tests take on it.
class MainWindowTestBase : public QObject {
 protected:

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
      if (s.CellKind[i] == 1 && !melnoka::PlaceTextAt(s, i).empty()) ++n;
    return n;
  }
  bool BoardMatchesSolution() {
    auto& s = w->state();
    for (int i = 0; i <= s.LastCell; ++i)
      if (s.CellKind[i] == 1 &&
          melnoka::PlaceTextAt(s, i) != std::string(1, s.Board.places[static_cast<std::size_t>(i)].solution))
        return false;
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


  void Reset() {
    w.reset();
    port.reset();
    home.reset();
  }
};
