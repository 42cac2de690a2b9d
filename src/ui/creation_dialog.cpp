#include "ui/creation_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "core/text_value.h"

namespace melnoka::ui {

namespace {

QString FromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }
std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// An option button whose caption leaves a gap of blanks for an entry field; the field
// is placed in that gap and moves with the caption.
class GapOption : public QRadioButton {
 public:
  GapOption(const QString& caption, QWidget* field, int fieldWidth, QWidget* parent)
      : QRadioButton(caption, parent), field_(field), fieldWidth_(fieldWidth) {
    field_->setParent(this);
    setMinimumHeight(field_->sizeHint().height() + 2);
  }

  QSize sizeHint() const override {
    QSize size = QRadioButton::sizeHint();
    size.setHeight(std::max(size.height(), field_->sizeHint().height() + 2));
    return size;
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QRadioButton::resizeEvent(event);
    place();
  }
  void changeEvent(QEvent* event) override {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) place();
  }

 private:
  void place() {
    const QString caption = text();
    // The gap is the first run of two or more blanks.
    int start = caption.indexOf(QStringLiteral("  "));
    if (start < 0) return;
    int end = start;
    while (end < caption.size() && caption.at(end) == ' ') ++end;
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    const QFontMetrics fm(font());
    const int gapLeft = contents.left() + fm.horizontalAdvance(caption.left(start));
    const int gapRight = contents.left() + fm.horizontalAdvance(caption.left(end));
    // The field keeps a blank's width from the words around it.
    const int blank = fm.horizontalAdvance(' ');
    // A leading gap holds the field at its start; an inner gap holds it in the middle.
    const int room = gapRight - gapLeft - (start == 0 ? blank : 2 * blank);
    const int width = std::min(fieldWidth_, room);
    const int left = start == 0 ? gapLeft : gapLeft + blank + (room - width) / 2;
    const int h = std::min(height(), field_->sizeHint().height());
    field_->setGeometry(left, (height() - h) / 2, std::max(width, 16), h);
  }

  QWidget* field_;
  int fieldWidth_;
};

}  // namespace

Form3::Form3(melnoka::ProgramState& s, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(QStringLiteral("Create New Puzzles"));
  setModal(true);

  Frame5 = new QGroupBox(QStringLiteral("Grid Size"), this);
  Combo1 = new QComboBox(Frame5);
  Combo1->addItems({"Random", "03", "04", "05", "06", "07", "08", "09"});
  Combo1->setCurrentIndex(0);
  (new QHBoxLayout(Frame5))->addWidget(Combo1);

  Frame2 = new QGroupBox(QStringLiteral("Unique Solution"), this);
  Check3 = new QCheckBox(QStringLiteral("Yes"), Frame2);
  Check3->setChecked(true);
  Command4 = new QPushButton(QStringLiteral("?"), Frame2);
  Command4->setAutoDefault(false);
  Command4->setFixedWidth(Command4->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
  {
    auto* row = new QHBoxLayout(Frame2);
    row->addWidget(Check3);
    row->addStretch(1);
    row->addWidget(Command4);
  }

  Frame1 = new QGroupBox(QStringLiteral("Clues"), this);
  Text2 = new QLineEdit;
  Text3 = new QLineEdit;
  Text4 = new QLineEdit;
  Combo2 = new QComboBox;
  Combo2->addItems({"VeryEasy", "Easy", "Hard", "VeryHard"});
  Combo2->setCurrentIndex(3);
  Combo2->setEnabled(false);
  const int digitsWidth = Text2->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14;
  const int comboWidth = Combo2->sizeHint().width();
  Option1[0] = new QRadioButton(QStringLiteral("No clues (size 3, 4 and 5 only)"), Frame1);
  Option1[1] = new GapOption(QStringLiteral("Fixed Clue               at random locations"), Text2, digitsWidth, Frame1);
  Option1[2] = new GapOption(QStringLiteral("Exactly                    Clues at random locations"), Text3, digitsWidth, Frame1);
  Option1[3] = new GapOption(QStringLiteral("Upto                       Clues at random locations"), Text4, digitsWidth, Frame1);
  Option1[4] = new GapOption(QStringLiteral("                               Set Clues by difficulty"), Combo2, comboWidth, Frame1);
  Option1[5] = new QRadioButton(QStringLiteral("Random"), Frame1);
  Option1[5]->setChecked(true);
  {
    auto* column = new QVBoxLayout(Frame1);
    column->setSpacing(2);
    for (QRadioButton* option : Option1) {
      column->addWidget(option);
      connect(option, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    }
  }

  Frame4 = new QGroupBox(QStringLiteral("Puzzle Title"), this);
  Text5 = new QLineEdit(Frame4);
  (new QHBoxLayout(Frame4))->addWidget(Text5);

  Frame3 = new QGroupBox(QStringLiteral("Puzzle"), this);
  Check1 = new QCheckBox(QStringLiteral("Create 1 puzzle for display"), Frame3);
  Check1->setChecked(true);
  label3 = new QLabel(QStringLiteral("No of Puzzles to create"), Frame3);
  Text1 = new QLineEdit(QStringLiteral("1"), Frame3);
  Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 14);
  {
    auto* grid = new QGridLayout(Frame3);
    grid->addWidget(Check1, 0, 0, 1, 3);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->setColumnStretch(2, 1);
  }

  InFileFrame = new QGroupBox(QStringLiteral("Output File"), this);
  InFileFrame->setToolTip(QStringLiteral("New Puzzles will be stored in this file"));
  FileNow = new QLineEdit(InFileFrame);
  gf1 = new FNDialog(InFileFrame);
  gf1->setFixedSize(FileNow->sizeHint().height() + 6, FileNow->sizeHint().height());
  {
    auto* row = new QHBoxLayout(InFileFrame);
    row->addWidget(FileNow, 1);
    row->addWidget(gf1);
  }

  Command1 = new QPushButton(QStringLiteral("Create"), this);
  Command1->setToolTip(QStringLiteral("Create new puzzle(s)"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setToolTip(QStringLiteral("Take no action and exit"));
  Command2->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Frame5, 0, 0);
  grid->addWidget(Frame2, 0, 1);
  grid->addWidget(Frame1, 1, 0, 1, 2);
  grid->addWidget(Frame4, 2, 0, 1, 2);
  grid->addWidget(Frame3, 3, 0, 1, 2);
  grid->addWidget(InFileFrame, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 5, 0, 1, 2);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
  connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
  connect(gf1, &FNDialog::MouseUp, this, &Form3::gf1_MouseUp);
  // The picker opened from the keyboard (space on its button) acts like a release on it.
  connect(gf1, &FNDialog::Click, this, [this] {
    if (gf1->LastClickFromKeyboard()) gf1_MouseUp(1, 0, 0, 0);
  });

  // The entry field of the fixed clue follows the "Unique Solution" box.
  Text2->setEnabled(!Check3->isChecked());
}

bool Form3::Ask() {
  FileNow->setText(FromBytes(s_.PuzzleFile));
  FileNow->setToolTip(FileNow->text());
  Command1->setText(QStringLiteral("Create"));
  Tag = QStringLiteral("X");
  exec();
  s_.port().DoEvents();
  return Tag == QStringLiteral("Y");
}

melnoka::CreationSettings Form3::Settings() const {
  melnoka::CreationSettings c;
  c.SizeChoice = Combo1->currentText().toStdString();
  c.UniqueSolution = Check3->isChecked();
  c.ClueOption = 5;
  for (int i = 0; i < 6; ++i) {
    if (Option1[i]->isChecked()) c.ClueOption = i;
  }
  c.FixedClue = Text2->text().toStdString();
  c.ExactClues = Text3->text().toStdString();
  c.UptoClues = Text4->text().toStdString();
  c.LevelChoice = Combo2->currentText().toStdString();
  c.Title = Text5->text().toStdString();
  c.DisplayOnly = Check1->isChecked();
  c.Count = Text1->text().toStdString();
  c.OutputFile = ToBytes(FileNow->text());
  return c;
}

void Form3::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor field = ToQColor(s_.SchemeColours[5]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Frame4, Frame5, InFileFrame, label3,
                                                    Check1, Check3}) {
    PaintWidget(w, back, PaintAs::Surface);
  }
  for (QRadioButton* option : Option1) PaintWidget(option, back, PaintAs::Surface);
  PaintWidget(Combo1, back, PaintAs::Button);
  PaintWidget(Combo2, back, PaintAs::Button);
  for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, FileNow}) PaintWidget(box, field, PaintAs::Field);
  for (QPushButton* b : {Command1, Command2, Command4}) PaintWidget(b, button, PaintAs::Button);
  gf1->setBackColor(button);
  PaintWidget(gf1->Command1, button, PaintAs::Button);
}

void Form3::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

void Form3::showEvent(QShowEvent* event) {
  ApplyScheme();
  QDialog::showEvent(event);
}

void Form3::reject() {
  // Closing the window and Escape count as Cancel.
  Tag = QStringLiteral("X");
  QDialog::reject();
}

void Form3::Option1_Click() { Combo2->setEnabled(Option1[4]->isChecked()); }

void Form3::Check3_Click() { Text2->setEnabled(!Check3->isChecked()); }

void Form3::Check1_Click() {
  if (Check1->isChecked()) Text1->setText(QStringLiteral("1"));
}

void Form3::Text1_Change() { Check1->setChecked(melnoka::Val(Text1->text().toStdString()) == 1.0); }

void Form3::Command4_Click() {
  s_.port().MessageOk(
      "Check Yes if you wish to create puzzles that have unique solutions\r\n\r\n"
      "In case you select this option, the Number of Contraints are assumed to be random\r\n"
      "It is faster to create puzzles with unique solutions\r\n"
      "when program has no restrictions on Number of Constraints");
}

void Form3::gf1_MouseUp(int, int, double, double) {
  std::error_code ec;
  const std::filesystem::path before = std::filesystem::current_path(ec);
  gf1->setTitle(QStringLiteral("Select an output Puzzle file"));
  gf1->setTitle(QStringLiteral("Melnoka"));
  gf1->setFileTypes(QStringLiteral("*.fut;*.txt;*.dat"));
  gf1->setFileTypesName(QStringLiteral("Melnoka Files"));
  gf1->setDefaultDir(FromBytes(s_.AppPath));
  const QString chosen = gf1->GetFileName(QStringLiteral("SAVE"));
  if (!before.empty()) std::filesystem::current_path(before, ec);
  if (!chosen.isEmpty()) {
    FileNow->setText(chosen);
    FileNow->setToolTip(chosen);
  }
}

void Form3::Command2_Click() {
  Tag = QStringLiteral("X");
  hide();
  QDialog::reject();
}

void Form3::Command1_Click() {
  melnoka::CreationChoice choice = choice_;
  const std::string message = melnoka::ValidateCreation(Settings(), choice);
  if (!message.empty()) {
    s_.port().MessageOk(message);
    return;
  }
  choice_ = choice;
  Tag = QStringLiteral("Y");
  hide();
  QDialog::accept();
}

int RunMultiplePuzzles(melnoka::ProgramState& s, Form3& dialog) {
  if (!dialog.Ask()) return 0;
  return melnoka::RunBatchCreation(s, dialog.Settings(), dialog.Choice());
}

}  // namespace melnoka::ui
