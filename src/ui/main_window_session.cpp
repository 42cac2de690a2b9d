// The main window's session: the progress written within seconds of a change, the clock that
// stands while the window is minimised, left for another program or paused, the statistics of
// solved puzzles and the options kept as soon as they change.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "core/config.h"
#include "edit/statistics.h"
#include "ui/board_view.h"
#include "ui/form_geometry.h"
#include "ui/qt_port.h"
#include "ui/statistics_window.h"

namespace melnoka::ui {

namespace {

bool SameBoard(const BoardBefore& a, const BoardBefore& b) {
  return a.Serial == b.Serial && a.Cells == b.Cells && a.Solved == b.Solved && a.Puzzle.File == b.Puzzle.File &&
         a.Puzzle.Position == b.Puzzle.Position;
}

}  // namespace

void MainWindow::BuildSession() {
  progressTimer = new QTimer(this);
  progressTimer->setObjectName(QStringLiteral("progressTimer"));
  progressTimer->setSingleShot(true);
  // Well within five seconds of the change, so a killed program loses at most those.
  progressTimer->setInterval(3000);
  connect(progressTimer, &QTimer::timeout, this, [this] {
    if (ending_) return;
    // Not under a command's feet: it is written once the command is over.
    if (inCommand_) {
      progressTimer->start();
      return;
    }
    SaveProgressNow();
    SyncFromModel();
  });

  pausedLabel = new QLabel(tr("Paused — Solve > Pause goes on"), centralWidget());
  pausedLabel->setObjectName(QStringLiteral("pausedLabel"));
  pausedLabel->setTextFormat(Qt::PlainText);
  pausedLabel->setAlignment(Qt::AlignCenter);
  pausedLabel->setGeometry(boardView->geometry());
  pausedLabel->hide();

  if (QAction* pause = Action("pause")) pause->setCheckable(true);
  commands_["pause"] = [this] { TogglePause(); };
  commands_["statistics"] = [this] {
    StatisticsWindow window(*s_, this);
    window.exec();
  };
  // The cell colour goes to the configuration at once, as the scheme does.
  const auto cellColour = commands_["cellColour"];
  commands_["cellColour"] = [this, cellColour] {
    cellColour();
    KeepOptions();
  };

  // Another program has the focus: the clock stands until the window comes back. (A platform
  // that never says the program is active never stops it.)
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    static bool seenActive = false;
    if (state == Qt::ApplicationActive) seenActive = true;
    leftForAnother_ = seenActive && state != Qt::ApplicationActive;
    UpdateClockPause();
  });
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) UpdateClockPause();
}

void MainWindow::AfterSession(const BoardBefore& before) {
  ProgramState& s = *s_;
  // The player has just solved the puzzle: it is remembered with the time it took.
  if (!before.Solved && s.PlaySolvedAfter >= 0 && s.BoardSerial == before.Serial)
    RecordSolve(s, statisticsFile, SolveDateNow());
  // Another board: a pause is over.
  if (pausedByPlayer_ && s.BoardSerial != before.Serial) TogglePause();
  if (!SameBoard(BeforeCommand(s), progressWritten_) && !progressTimer->isActive()) progressTimer->start();
}

bool MainWindow::SaveProgressNow() {
  ProgramState& s = *s_;
  progressTimer->stop();
  if (progressFile.empty()) return true;
  const BoardBefore now = BeforeCommand(s);
  KeepProgress(s, now);
  int error = 0;
  const bool ok = WriteProgress(s, progressFile, &error);
  progressWritten_ = now;
  // A failure is said once, until a write works again.
  if (!ok && !progressFailed_) {
    std::string said = ProgressWriteFailure(progressFile, error);
    for (std::size_t at; (at = said.find("\r\n")) != std::string::npos;) said.replace(at, 2, " ");
    port_->ShowStatus(said);
  }
  progressFailed_ = !ok;
  return ok;
}

void MainWindow::UpdateClockPause() {
  ProgramState& s = *s_;
  const bool paused = pausedByPlayer_ || isMinimized() || leftForAnother_;
  const bool was = s.PlayPausedAt >= 0;
  PauseClock(s, paused);
  // Leaving the window is a moment to keep what was played.
  if (paused && !was && !inCommand_ && !ending_ && !SameBoard(BeforeCommand(s), progressWritten_)) SaveProgressNow();
  ShowPlayClock();
}

void MainWindow::TogglePause() {
  pausedByPlayer_ = !pausedByPlayer_;
  if (QAction* a = Action("pause")) a->setChecked(pausedByPlayer_);
  pausedLabel->setGeometry(boardView->geometry());
  pausedLabel->setVisible(pausedByPlayer_);
  boardView->setVisible(!pausedByPlayer_);
  if (!pausedByPlayer_) boardView->setFocus();
  UpdateClockPause();
}

void MainWindow::KeepOptions() {
  if (!s_->AppPath.empty()) WriteConfig(*s_);
}

}  // namespace melnoka::ui
