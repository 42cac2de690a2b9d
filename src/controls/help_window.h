// The help window (Form4): the program's help page in a rich-text browser, with Back, Forward
// and Exit. It stays beside the main window; every activation shows the page from its start.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include "core/program_state.h"

namespace melnoka::ui {

class Form4 : public QWidget {
  Q_OBJECT

 public:
  explicit Form4(melnoka::ProgramState& s, QWidget* parent = nullptr);

  // The page to show: a file path, or an address.
  QString Tag;

  // Colours the window from the scheme.
  void ApplyScheme();
  // Shows the page of the tag from its start.
  void Navigate();

  QPushButton* Command1 = nullptr;  // "Back"
  QPushButton* Command2 = nullptr;  // "Forward"
  QPushButton* Command3 = nullptr;  // "Exit"
  QTextBrowser* WebBrowser1 = nullptr;

 public slots:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowLink(const QUrl& link);
  bool ShowsAnchor() const;

  melnoka::ProgramState& s_;
};

// Melnoka > Help: the page in the data folder, in the help window (made when there is none).
// The window is not modal: the main window goes on working beside it.
void mnuhelp_Click(melnoka::ProgramState& s, QPointer<Form4>& window, QWidget* owner);

}  // namespace melnoka::ui
