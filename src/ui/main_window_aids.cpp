// The main window's aids to play: the digit pad, the options of play, full screen, the zoom
// and the size the window first opens at.
#include "ui/main_window.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "edit/cell_edit.h"
#include "ui/board_view.h"
#include "ui/digit_pad.h"
#include "ui/form_geometry.h"

namespace melnoka::ui {

using namespace form;

namespace {

// The scale at which a 9 x 9's cells are 40 pixels wide.
constexpr double kRoomyScale = 40.0 * kTwipsPerPixel / 400.0;
// One step of the zoom.
constexpr double kZoomStep = 1.2;
// The window manager's title bar and borders, which the window's own size leaves out.
constexpr int kFrameRoom = 40;

}  // namespace

QSize MainWindow::DefaultSize() const {
  const double baseWidth = TwipsToPixels(kFormWidth), baseHeight = TwipsToPixels(kClientHeight);
  const int menu = menuBar()->sizeHint().height();
  double k = kRoomyScale;
  if (const QScreen* screen = this->screen()) {
    const QRect room = screen->availableGeometry();
    k = std::min({k, (room.width() - 16) / baseWidth, (room.height() - kFrameRoom - menu) / baseHeight});
  }
  k = std::max(1.0, k);
  return QSize(static_cast<int>(std::ceil(baseWidth * k)), static_cast<int>(std::ceil(baseHeight * k)) + menu);
}

void MainWindow::PadDigit(int digit) {
  const int i = SelectedCell();
  const ProgramState& s = *s_;
  if (i < 0 || i > s.LastCell || s.CellKind[i] != 1) return;
  const CellId cell(i);
  if (digitPad->MarksOn())
    RunCommand([this, cell, digit] { ToggleMark(*s_, cell, digit); });
  else
    RunCommand([this, cell, digit] { EnterDigit(*s_, cell, digit); });
}

void MainWindow::PadErase() {
  const int i = SelectedCell();
  if (i < 0 || i > s_->LastCell) return;
  RunCommand([this, cell = CellId(i)] { ClearCell(*s_, cell); });
}

void MainWindow::ToggleFullScreen() {
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
}

void MainWindow::Zoom(int steps) {
  // Full screen, or a window the window manager filled, is as large as it can be.
  if (isFullScreen() || isMaximized()) return;
  if (steps == 0) {
    resize(DefaultSize());
    return;
  }
  const QSize start = minimumSize();
  double k = Scale() * std::pow(kZoomStep, steps);
  if (const QScreen* screen = this->screen()) {
    const QRect room = screen->availableGeometry();
    const int menu = menuBar()->sizeHint().height();
    k = std::min({k, (room.width() - 16.0) / TwipsToPixels(kFormWidth),
                  (room.height() - kFrameRoom - menu) / static_cast<double>(TwipsToPixels(kClientHeight))});
  }
  k = std::max(1.0, k);
  const int menu = start.height() - TwipsToPixels(kClientHeight);
  resize(static_cast<int>(std::ceil(TwipsToPixels(kFormWidth) * k)),
         static_cast<int>(std::ceil(TwipsToPixels(kClientHeight) * k)) + menu);
}

void MainWindow::ApplyPlayOptions() {
  s_->MarksFollowEntries = Action("marksFollow")->isChecked();
  boardView->setHighlightSelection(Action("highlightSelection")->isChecked());
}

}  // namespace melnoka::ui
