// The main window's aids to play: the digit pad, the options of play, full screen, the zoom
// and the size the window first opens at.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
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
  const double baseWidth = formBase_.width(), baseHeight = formBase_.height();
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
    k = std::min({k, (room.width() - 16.0) / formBase_.width(),
                  (room.height() - kFrameRoom - menu) / static_cast<double>(formBase_.height())});
  }
  k = std::max(1.0, k);
  const int menu = start.height() - formBase_.height();
  resize(static_cast<int>(std::ceil(formBase_.width() * k)), static_cast<int>(std::ceil(formBase_.height() * k)) + menu);
}

void MainWindow::ApplyDarkScheme(const QColor& back, const QColor& button, const QColor& field) {
  // A dark scheme darkens the menus and the dialogs too; a light one gives the desktop's look back.
  auto darkColour = [](const QColor& c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF() < 0.45; };
  const bool dark = darkColour(back);
  if (dark || darkened_) {
    QPalette p = desktopPalette_;
    if (dark) {
      const QColor text(240, 240, 240);
      p.setColor(QPalette::Window, back);
      // The light text needs dark fields and buttons: the scheme's own where they are dark.
      p.setColor(QPalette::Base, darkColour(field) ? field.darker(115) : back.lighter(140));
      p.setColor(QPalette::AlternateBase, back);
      p.setColor(QPalette::Button, darkColour(button) ? button : back.lighter(160));
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(role, text);
      p.setColor(QPalette::ToolTipBase, back);
      p.setColor(QPalette::ToolTipText, text);
      p.setColor(QPalette::PlaceholderText, text.darker(140));
      p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(160));
      p.setColor(QPalette::Disabled, QPalette::Text, text.darker(160));
      p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(160));
    }
    darkened_ = dark;
    qApp->setPalette(p);
    // The desktop may give the menus a palette of their own, which the program's would not reach.
    menuBar()->setPalette(dark ? p : QPalette());
    menuBar()->setAutoFillBackground(dark);
    for (const auto& [name, menu] : menus_) menu->setPalette(dark ? p : QPalette());
  }
}

void MainWindow::ApplyPlayOptions() {
  s_->MarksFollowEntries = Action("marksFollow")->isChecked();
  boardView->setHighlightSelection(Action("highlightSelection")->isChecked());
}

}  // namespace melnoka::ui
