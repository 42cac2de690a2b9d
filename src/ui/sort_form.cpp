/*
 * Gathers the choices for sorting a puzzle file in a modal dialog and runs the sort inside the
 * Sort button's handler, on the dialog's own thread. The controls are copied into a state object
 * on the handler's stack, and the sort reports changes to that copy through a callback which
 * writes them back to the controls. Because events are served while the sort runs, other handlers
 * can be entered in the middle of it: one flag keeps a second sort or a file picker from starting,
 * and a pointer to the copy lets Cancel reach the sort.
 */
#include "ui/sort_form.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"

namespace melnoka::ui {

namespace {

// For file names only: these use Qt's file name encoding, while the count and the start number go
// through the plain string conversions.
QString FromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }
std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// A text box with the file name picker beside it, in a frame.
QGroupBox* FileFrame(const QString& title, const QString& tip, QLineEdit*& box, FNDialog*& picker, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  frame->setToolTip(tip);
  // box and picker are references to the caller's pointers, so these assignments fill the form's
  // own members; the frame owns both widgets as their parent.
  box = new QLineEdit(frame);
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
  picker = new FNDialog(frame);
  picker->setFixedSize(box->sizeHint().height() + 6, box->sizeHint().height());
  auto* row = new QHBoxLayout(frame);
  row->addWidget(box, 1);
  row->addWidget(picker);
  return frame;
}

}  // namespace

SortForm::SortForm(melnoka::ProgramState& s, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(QStringLiteral("Sort Puzzle File"));
  setModal(true);

  // The numbering runs against the order on screen: Text2 and gf2 belong to the source, Text1 and
  // gf1 to the output. Swapping them would make the sort read the file it should write.
  SourceFrame = FileFrame(QStringLiteral("Source Puzzles File"), QStringLiteral("File name of the source puzzles"),
                          Text2, gf2, this);
  OutputFrame = FileFrame(QStringLiteral("Output File Name"), QStringLiteral("Sorted output will be stored in this file"),
                          Text1, gf1, this);
  Text2->setText(FromBytes(s_.PuzzleFile));

  CriteriaFrame = new QGroupBox(QStringLiteral("Sort Criteria"), this);
  CriteriaFrame->setToolTip(QStringLiteral("Specify the sort criteria"));
  {
    auto* column = new QVBoxLayout(CriteriaFrame);
    const char* captions[4] = {"Header", "No of Inequalities", "Puzzle Number", "Grid Size"};
    // The index of a button is the number Settings() hands to the sort, so the order of the
    // captions can't change alone. The frame as parent makes the buttons exclusive among
    // themselves, apart from those of the sort order.
    for (int i = 0; i < 4; ++i) {
      Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), CriteriaFrame);
      column->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
  }

  OrderFrame = new QGroupBox(QStringLiteral("Sort Order"), this);
  OrderFrame->setToolTip(QStringLiteral("Specify the sort order, random sort will reseqence the puzzle numbers"));
  {
    auto* column = new QVBoxLayout(OrderFrame);
    const char* captions[3] = {"Ascending", "Descending", "Random"};
    for (int i = 0; i < 3; ++i) {
      Option2[i] = new QRadioButton(QString::fromLatin1(captions[i]), OrderFrame);
      column->addWidget(Option2[i]);
    }
    Option2[0]->setChecked(true);
    column->addStretch(1);
  }

  NumbersFrame = new QGroupBox(QStringLiteral("Puzzle#s"), this);
  NumbersFrame->setToolTip(QStringLiteral("Specify whether to resequence puzzle numbers"));
  Check1 = new QCheckBox(QStringLiteral("Resequence"), NumbersFrame);
  Label1 = new QLabel(QStringLiteral("Start#"), NumbersFrame);
  Text3 = new QLineEdit(QStringLiteral("1"), NumbersFrame);
  Text3->setFixedWidth(Text3->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 14);
  {
    auto* column = new QVBoxLayout(NumbersFrame);
    column->addWidget(Check1);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Text3);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
  }

  Command1 = new QPushButton(QStringLiteral("Sort"), this);
  Command1->setToolTip(QStringLiteral("Proceed with sort"));
  // Enter presses Sort. Cancel has its auto-default turned off so that it doesn't take over Enter
  // when it gets the focus.
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setToolTip(QStringLiteral("Take no action and exit"));
  Command2->setAutoDefault(false);
  Label2 = new QLabel(this);
  // Room for seven digits is kept from the start: the dialog's size follows its layout, so a label
  // growing with the count could make the window change size during a sort.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

  auto* grid = new QGridLayout(this);
  grid->addWidget(SourceFrame, 0, 0, 1, 3);
  grid->addWidget(OutputFrame, 1, 0, 1, 3);
  grid->addWidget(CriteriaFrame, 2, 0);
  grid->addWidget(OrderFrame, 2, 1);
  grid->addWidget(NumbersFrame, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label2);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 3, 0, 1, 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  // clicked also comes from the keyboard, so the slot runs for Enter and space as well as for the
  // mouse.
  connect(Command1, &QPushButton::clicked, this, &SortForm::Command1_MouseUp);
  connect(Command2, &QPushButton::clicked, this, &SortForm::Command2_Click);
  connect(gf1, &FNDialog::MouseUp, this, [this] {
    PickFile(gf1, QStringLiteral("Select sort output file"), QStringLiteral("SAVE"), Text1);
  });
  connect(gf2, &FNDialog::MouseUp, this, [this] {
    PickFile(gf2, QStringLiteral("Select sort input file"), QStringLiteral("OPEN"), Text2);
  });
  // A picker opened from the keyboard (space on its button) acts like a release on it.
  connect(gf1, &FNDialog::Click, this, [this] {
    // Clicks of the mouse are left to the MouseUp connection above; without this test one release
    // could open the picker twice.
    if (gf1->LastClickFromKeyboard())
      PickFile(gf1, QStringLiteral("Select sort output file"), QStringLiteral("SAVE"), Text1);
  });
  connect(gf2, &FNDialog::Click, this, [this] {
    if (gf2->LastClickFromKeyboard())
      PickFile(gf2, QStringLiteral("Select sort input file"), QStringLiteral("OPEN"), Text2);
  });
}

melnoka::SortDialogState SortForm::Settings() const {
  melnoka::SortDialogState d;
  d.Text1 = ToBytes(Text1->text());
  d.Text2 = ToBytes(Text2->text());
  // At most one button of a group is checked, so the loop finds a single index: with "Descending"
  // checked, the loop below stores 1 in Option2.
  for (int i = 0; i < 4; ++i)
    if (Option1[i]->isChecked()) d.Option1 = i;
  for (int i = 0; i < 3; ++i)
    if (Option2[i]->isChecked()) d.Option2 = i;
  d.Check1 = Check1->isChecked();
  d.Text3 = Text3->text().toStdString();
  d.Label2 = Label2->text().toStdString();
  return d;
}

void SortForm::PickFile(FNDialog* picker, const QString& title, const QString& mode, QLineEdit* into) {
  // A running sort has its own copy of the settings, so a file picked now would not reach it.
  if (sorting_) return;
  std::error_code ec;
  // The working directory is put back after the picker closes, so that relative file names keep
  // their meaning whatever the picker did. If it can't be read, before is empty and nothing is
  // restored; the error code keeps both calls from throwing.
  const std::filesystem::path before = std::filesystem::current_path(ec);
  picker->setTitle(title);
  picker->setFileTypes(QStringLiteral("*.fut;*.txt;*.dat"));
  picker->setFileTypesName(QStringLiteral("Melnoka Files"));
  picker->setDefaultDir(FromBytes(s_.AppPath));
  const QString chosen = picker->GetFileName(mode);
  if (!before.empty()) std::filesystem::current_path(before, ec);
  // An empty answer leaves the box as it was. The tip shows the whole name where it is longer than
  // the box.
  if (!chosen.isEmpty()) {
    into->setText(chosen);
    into->setToolTip(chosen);
  }
}

// Returns only when the sort has ended. The state, the timer and the callback that refers to them
// live on this stack frame, so the callback must not be called after that.
void SortForm::Command1_MouseUp() {
  if (sorting_) return;  // the button is served again while a sort lets events run
  melnoka::SortDialogState d = Settings();
  // The count changes with every record, far more often than a screen can show it: the label
  // takes a new count once a frame has passed (and always its first and its last), so the
  // pending events served after each record are not each a repaint.
  QElapsedTimer shown;
  // The timer is not valid until the first count is shown, so that one passes at once. After it, a
  // new count 15 ms later is skipped and one 40 ms later is shown; an empty text or "0" passes at
  // any time.
  d.Changed = [this, &d, &shown] {
    const QString count = QString::fromStdString(d.Label2);
    const bool last = d.Label2.empty() || d.Label2 == "0";
    if (count != Label2->text() && (!shown.isValid() || shown.elapsed() >= 40 || last)) {
      Label2->setText(count);
      shown.restart();
    }
    if (Check1->isChecked() != d.Check1) Check1->setChecked(d.Check1);
    // The box is written only when the text differs, since setText moves the cursor and clears the
    // undo history even for the same text.
    const QString start = QString::fromStdString(d.Text3);
    if (Text3->text() != start) Text3->setText(start);
  };
  // Both are set before the call, because a click served during the sort reads them. running_ is
  // cleared before d goes out of scope, or a later Cancel would write through a dangling pointer.
  sorting_ = true;
  running_ = &d;
  melnoka::SortPuzzleFile(s_, d);
  running_ = nullptr;
  sorting_ = false;
}

// Setting the flag only asks the sort to stop: the sort's call is further up the same stack and
// goes on once this handler has returned. The dialog is hidden meanwhile.
void SortForm::Command2_Click() {
  // While a sort runs, Cancel stops it where it is: nothing is written.
  if (running_) running_->CancelRequested = true;
  hide();
  // The base class is named because this class's reject() calls this slot; an unqualified call
  // would recurse without end.
  QDialog::reject();
}

void SortForm::reject() {
  // Closing the window and Escape count as Cancel.
  Command2_Click();
}

// The colours are read from the state at each call, so a scheme changed while another window was
// active shows when the dialog is activated again.
void SortForm::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor field = ToQColor(s_.SchemeColours[5]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QWidget* w : std::initializer_list<QWidget*>{SourceFrame, OutputFrame, CriteriaFrame, OrderFrame, NumbersFrame,
                                                    Check1, Label1, Label2})
    PaintWidget(w, back, PaintAs::Surface);
  for (QRadioButton* option : Option1) PaintWidget(option, back, PaintAs::Surface);
  for (QRadioButton* option : Option2) PaintWidget(option, back, PaintAs::Surface);
  for (QLineEdit* box : {Text1, Text2, Text3}) PaintWidget(box, field, PaintAs::Field);
  for (QPushButton* b : {Command1, Command2}) PaintWidget(b, button, PaintAs::Button);
  for (FNDialog* picker : {gf1, gf2}) {
    // A picker takes the colour twice, once for itself and once for the button inside it.
    picker->setBackColor(button);
    PaintWidget(picker->Command1, button, PaintAs::Button);
  }
}

void SortForm::changeEvent(QEvent* event) {
  // The event comes when the window loses activation too; only gaining it needs the colours.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

void SortForm::showEvent(QShowEvent* event) {
  // The colours are set before the base class handles the show, without waiting for the window to
  // become active.
  ApplyScheme();
  QDialog::showEvent(event);
}

void mnusortpuz_Click(melnoka::ProgramState& s, QWidget* owner) {
  // The form lives on the stack, yet closing it during a sort doesn't destroy it under the sort:
  // exec() can't return before the Sort handler, which runs inside its event loop, has returned.
  SortForm form(s, owner);
  form.exec();
  s.port().DoEvents();
}

}  // namespace melnoka::ui
