#include "controls/about_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QUrl>

#include "controls/desktop_open.h"
#include "controls/scheme_colour.h"

namespace melnoka::ui {

QString AboutTextFor(const melnoka::ProgramState& s) {
  return QStringLiteral(
             "Melnoka v2.0\n"
             "\n"
             "Puzzles of numbers and inequality signs on grids of 3x3 to 9x9: fill every row and every "
             "column with the numbers 1 to N once, so that every sign between two neighbours holds.\n"
             "\n"
             "The program shows, solves, explains, creates, sorts, exports and prints Melnoka puzzles. "
             "It is free to use and to pass on unchanged, and comes without any warranty: you use it "
             "at your own risk.\n"
             "\n"
             "A collection of 25,000 puzzles, of every size from 3x3 to 9x9, can be downloaded from:\n") +
         QString::fromStdString(s.DownloadAddress) +
         QStringLiteral(
             "\n"
             "\n"
             "Questions and suggestions are welcome through the same page.");
}

AboutForm::AboutForm(melnoka::ProgramState& s, const QString& dataDir, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(QStringLiteral("About Melnoka v2.0"));
  setModal(true);
  AboutText = new QPlainTextEdit(this);
  AboutText->setReadOnly(true);
  AboutText->setPlainText(AboutTextFor(s_));
  AboutText->setFrameShape(QFrame::NoFrame);
  AboutText->setMinimumSize(AboutText->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 56,
                            AboutText->fontMetrics().lineSpacing() * 19);
  // A mouse button going down on the text closes the window.
  AboutText->viewport()->installEventFilter(this);
  Command1 = new QPushButton(QStringLiteral("Download 25,000 puzzles (size 3x3 to 9x9)"), this);
  Command1->setAutoDefault(false);
  AboutOk = new QPushButton(QStringLiteral("OK"), this);
  AboutOk->setDefault(true);
  Image1 = new QLabel(this);
  const QIcon picture(QDir(dataDir).filePath(QStringLiteral("icons/melnoka.png")));
  if (!picture.isNull()) Image1->setPixmap(picture.pixmap(QSize(64, 64)));
  Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Image1, 0, 0);
  grid->addWidget(AboutText, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(AboutOk);
  grid->addLayout(buttons, 1, 0, 1, 2);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(AboutOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command1, &QPushButton::clicked, this, &AboutForm::Command1_MouseUp);
  // The window sees key presses before its controls (Escape closes it wherever the focus is).
  AboutText->installEventFilter(this);
  Command1->installEventFilter(this);
  AboutOk->installEventFilter(this);
}

void AboutForm::Command1_MouseUp() {
  if (!s_.port().AskYesNo("Download 25,000 puzzles of size 3x3 to 9x9")) return;
  OpenWithDesktop(QUrl(QString::fromStdString(s_.DownloadAddress)));
}

void AboutForm::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  PaintWidget(Image1, back, PaintAs::Surface);
  PaintWidget(AboutText, back, PaintAs::Field);
  for (QPushButton* b : {Command1, AboutOk}) PaintWidget(b, button, PaintAs::Button);
}

void AboutForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

void AboutForm::showEvent(QShowEvent* event) {
  ApplyScheme();
  QDialog::showEvent(event);
}

void AboutForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool AboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  if (watched == AboutText->viewport() && event->type() == QEvent::MouseButtonPress) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void mnuabout_Click(melnoka::ProgramState& s, const QString& dataDir, QWidget* owner) {
  AboutForm form(s, dataDir, owner);
  form.exec();
  s.port().DoEvents();
}

}  // namespace melnoka::ui
