/*
 * Builds the modal about dialog and runs it until the user dismisses it. ShowAbout creates the
 * window, whose constructor fills the text, derives the window's size from it and connects the
 * buttons. Colours come later, from ApplyScheme, when the window is shown and when it becomes
 * active. OK accepts, while Escape or a mouse press on the text rejects. The download address in
 * the program state decides whether the text and the button offer the collection.
 */
#include "controls/about_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QUrl>

#include "controls/desktop_open.h"
#include "controls/scheme_colour.h"
#include "core/build_settings.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

QString AboutTextFor(const melnoka::ProgramState& s) {
  const QString version = QLatin1String(kVersion);
  // Both values go in through one arg call, so a percent sign inside the version or the folder is
  // not taken for a placeholder.
  QString text = AboutWindow::tr(
                     "Melnoka v%1\n"
                     "\n"
                     "Puzzles of numbers and inequality signs on grids of 3x3 to 9x9: fill every row and every "
                     "column with the numbers 1 to N once, so that every sign between two neighbours holds.\n"
                     "\n"
                     "The program shows, solves, explains, creates, sorts, exports and prints Melnoka puzzles. "
                     "It is free software under the MIT licence and comes without any warranty; the licence "
                     "text is installed as %2/copyright.")
                     .arg(version, QString::fromLocal8Bit(kInstalledDocDir));
  // A build that names no download address has no collection to offer and no page to write to.
  if (s.DownloadAddress.empty()) return text;
  // The first part ends without a line break, so these two leave one blank line between the parts.
  return text + AboutWindow::tr(
                    "\n"
                    "\n"
                    "A collection of 25,000 puzzles, of every size from 3x3 to 9x9, can be downloaded from:\n"
                    "%1\n"
                    "\n"
                    "Questions and suggestions are welcome through the same page.")
                    .arg(QString::fromStdString(s.DownloadAddress));
}

// The program state is kept by reference and must outlive the window. The controls are children of
// the window, which deletes them.
AboutWindow::AboutWindow(melnoka::ProgramState& s, const QString& dataDir, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(tr("About Melnoka v%1").arg(QLatin1String(kVersion)));
  setModal(true);
  aboutText = new QPlainTextEdit(this);
  aboutText->setReadOnly(true);
  aboutText->setPlainText(AboutTextFor(s_));
  aboutText->setFrameShape(QFrame::NoFrame);
  // Nineteen lines, or as many as a longer translation takes at that width.
  const QFontMetrics metrics = aboutText->fontMetrics();
  const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 56;
  // Wrapping is measured at the width left inside the document margins, less 4 pixels. With an x 7
  // pixels wide and a margin of 4, width is 392 and textWidth 380.
  const int textWidth = width - 2 * static_cast<int>(aboutText->document()->documentMargin()) - 4;
  const int lines =
      metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, aboutText->toPlainText()).height() /
      metrics.lineSpacing();
  // Two lines are spare: 17 measured lines still give 19, while 18 give 20.
  aboutText->setMinimumSize(width, metrics.lineSpacing() * std::max(19, lines + 2));
  // A mouse button going down on the text closes the window.
  aboutText->viewport()->installEventFilter(this);
  downloadButton = new QPushButton(tr("Download 25,000 puzzles (size 3x3 to 9x9)"), this);
  // Push buttons in a dialog are auto-default, so without this Enter would start the download
  // whenever this button had the focus, instead of going to OK.
  downloadButton->setAutoDefault(false);
  downloadButton->setVisible(!s_.DownloadAddress.empty());
  okButton = new QPushButton(tr("OK"), this);
  okButton->setDefault(true);
  picture = new QLabel(this);
  const QIcon icon(QDir(dataDir).filePath(QStringLiteral("icons/melnoka.svg")));
  if (!icon.isNull()) picture->setPixmap(icon.pixmap(QSize(64, 64)));
  picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* grid = new QGridLayout(this);
  grid->addWidget(picture, 0, 0);
  grid->addWidget(aboutText, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(downloadButton);
  buttons->addStretch(1);
  buttons->addWidget(okButton);
  grid->addLayout(buttons, 1, 0, 1, 2);
  // The window keeps to its layout's size hint and cannot be resized, so the text's minimum size
  // above determines how much room it gets.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(downloadButton, &QPushButton::clicked, this, &AboutWindow::OfferDownload);
  // The window sees key presses before its controls (Escape closes it wherever the focus is).
  aboutText->installEventFilter(this);
  downloadButton->installEventFilter(this);
  okButton->installEventFilter(this);
}

void AboutWindow::OfferDownload() {
  // The slot is public and can be called while the button is hidden, so the address is checked
  // again.
  if (s_.DownloadAddress.empty()) return;
  if (!s_.port().AskYesNo(FromQt(tr("Download 25,000 puzzles of size 3x3 to 9x9")))) return;
  OpenWithDesktop(QUrl(QString::fromStdString(s_.DownloadAddress)));
}

void AboutWindow::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  PaintWidget(picture, back, PaintAs::Surface);
  PaintWidget(aboutText, back, PaintAs::Field);
  for (QPushButton* b : {downloadButton, okButton}) PaintWidget(b, button, PaintAs::Button);
}

// ActivationChange arrives on losing activation too; only gaining it recolours the window, which
// picks up a scheme altered meanwhile.
void AboutWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

void AboutWindow::showEvent(QShowEvent* event) {
  ApplyScheme();
  QDialog::showEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  // In a scroll area the viewport receives the mouse, not the text control itself. Returning true
  // keeps the press from the control.
  if (watched == aboutText->viewport() && event->type() == QEvent::MouseButtonPress) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowAbout(melnoka::ProgramState& s, const QString& dataDir, QWidget* owner) {
  // The window lives on the stack, and exec returns once it is accepted or rejected. The result is
  // dropped because both simply close it.
  AboutWindow form(s, dataDir, owner);
  form.exec();
}

}  // namespace melnoka::ui
