// The help window: the program's help page in a rich-text browser, with Back, Forward
// and Exit. It stays beside the main window; coming back to it finds the page where it was
// left, unless the page or the scheme's link colours have changed since: the page is then
// shown from its start.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include "core/program_state.h"

namespace melnoka::ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(melnoka::ProgramState& s, QWidget* parent = nullptr);

  // The page to show: a file path, or an address.
  QString page;

  // Colours the window from the scheme.
  void ApplyScheme();
  // Shows the page of the tag: from its start when it is new or has changed, else as it was.
  void Navigate();

  QPushButton* backButton = nullptr;  // "Back"
  QPushButton* forwardButton = nullptr;  // "Forward"
  QPushButton* exitButton = nullptr;  // "Exit"
  QTextBrowser* browser = nullptr;

 public slots:
  void GoBack();
  void GoForward();
  void CloseWindow();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowLink(const QUrl& link);
  QUrl shownUrl_;      // the page last shown
  QString shownStamp_;  // and when it was written, its size, and the link colours it was read with

  melnoka::ProgramState& s_;
};

// Where a window of that size goes beside the owner's frame on the screen: to its right where
// it fits, else to its left, else at the screen's right edge; as high as the owner.
QPoint PlaceBeside(const QRect& owner, const QSize& window, const QRect& screen);

// Melnoka > Help: the page in the data folder, in the help window (made when there is none).
// The window is not modal: the main window goes on working beside it.
void ShowHelp(melnoka::ProgramState& s, QPointer<HelpWindow>& window, QWidget* owner);

}  // namespace melnoka::ui
