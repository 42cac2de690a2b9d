// The about window: the program's name, version and terms, and, where the build names a download
// address, the offer to open the download page of the puzzle collection.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "core/program_state.h"

namespace melnoka::ui {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // dataDir holds the program's picture (icons/melnoka.svg). The download offer is there only
  // when the program has a download address.
  AboutWindow(melnoka::ProgramState& s, const QString& dataDir, QWidget* parent = nullptr);

  // Colours the window from the scheme (also done each time it becomes active).
  void ApplyScheme();

  QPlainTextEdit* aboutText = nullptr;
  QPushButton* downloadButton = nullptr;  // the download offer
  QPushButton* okButton = nullptr;
  QLabel* picture = nullptr;

 public slots:
  void OfferDownload();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  melnoka::ProgramState& s_;
};

// The text of the about window.
QString AboutTextFor(const melnoka::ProgramState& s);

// Melnoka > About: the window, modally; then pending events run.
void ShowAbout(melnoka::ProgramState& s, const QString& dataDir, QWidget* owner);

}  // namespace melnoka::ui
