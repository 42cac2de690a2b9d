#include "ui/print_dialog.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "core/text_value.h"
#include "export/print_layout.h"
#include "puzzlefile/reader.h"
#include "ui/printer_choice.h"

namespace melnoka::ui {

namespace {

QString FromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }
std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

constexpr int kPerPage[6] = {1, 2, 4, 6, 15, 24};

}  // namespace

Form5::Form5(melnoka::ProgramState& s, PrinterChoice& printers, QWidget* parent)
    : QDialog(parent), s_(s), printers_(printers) {
  setWindowTitle(QStringLiteral("Print Puzzles From File"));
  setModal(true);

  Frame2 = new QGroupBox(QStringLiteral("Print What"), this);
  Frame2->setToolTip(QStringLiteral("Print puzzles or solutions from file"));
  Option2[0] = new QRadioButton(QStringLiteral("Puzzles"), Frame2);
  Option2[1] = new QRadioButton(QStringLiteral("Solutions"), Frame2);
  Option2[0]->setChecked(true);
  {
    auto* column = new QVBoxLayout(Frame2);
    for (auto* o : Option2) column->addWidget(o);
    column->addStretch(1);
  }

  Frame3 = new QGroupBox(QStringLiteral("Grids per Page"), this);
  Frame3->setToolTip(QStringLiteral("Grids per page"));
  {
    auto* grid = new QGridLayout(Frame3);
    for (int i = 0; i < 6; ++i) {
      Option1[i] = new QRadioButton(QString::number(kPerPage[i]), Frame3);
      grid->addWidget(Option1[i], i / 3, i % 3);
    }
    Option1[0]->setChecked(true);
  }

  Frame5 = new QGroupBox(QStringLiteral("Printer"), this);
  Frame5->setToolTip(QStringLiteral("Select a printer for output"));
  Combo1 = new QComboBox(Frame5);
  Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  (new QHBoxLayout(Frame5))->addWidget(Combo1);

  InFileFrame = new QGroupBox(QStringLiteral("Puzzles File"), this);
  InFileFrame->setToolTip(QStringLiteral("Puzzles to be printed are stored in this file"));
  FileNow = new QLineEdit(InFileFrame);
  FileNow->setMinimumWidth(FileNow->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  gf1 = new FNDialog(InFileFrame);
  gf1->setFixedSize(FileNow->sizeHint().height() + 6, FileNow->sizeHint().height());
  {
    auto* row = new QHBoxLayout(InFileFrame);
    row->addWidget(FileNow, 1);
    row->addWidget(gf1);
  }

  Frame1 = new QGroupBox(QStringLiteral("Puzzles Numbers to Print"), this);
  Frame1->setToolTip(QStringLiteral("Specify start and end puzzle numbers"));
  Label1 = new QLabel(QStringLiteral("From"), Frame1);
  Text1 = new QLineEdit(QStringLiteral("1"), Frame1);
  Label2 = new QLabel(QStringLiteral("To"), Frame1);
  Text2 = new QLineEdit(QStringLiteral("1"), Frame1);
  for (QLineEdit* box : {Text1, Text2})
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 14);
  {
    auto* row = new QHBoxLayout(Frame1);
    row->addWidget(Label1);
    row->addWidget(Text1);
    row->addSpacing(12);
    row->addWidget(Label2);
    row->addWidget(Text2);
    row->addStretch(1);
  }

  Command1 = new QPushButton(QStringLiteral("Print"), this);
  Command1->setToolTip(QStringLiteral("Print puzzles and exit"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setToolTip(QStringLiteral("Take no action and exit"));
  Command2->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(InFileFrame, 0, 0, 1, 3);
  grid->addWidget(Frame1, 1, 0, 1, 3);
  grid->addWidget(Frame2, 2, 0);
  grid->addWidget(Frame3, 2, 1, 1, 2);
  grid->addWidget(Frame5, 3, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 4, 0, 1, 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
  connect(gf1, &FNDialog::MouseUp, this, &Form5::gf1_MouseUp);
  connect(gf1, &FNDialog::Click, this, [this] {
    if (gf1->LastClickFromKeyboard()) gf1_MouseUp(1, 0, 0, 0);
  });
  Load();
}

void Form5::Load() {
  Combo1->clear();
  Combo1->addItems(printers_.DeviceNames());
  FileNow->setText(FromBytes(s_.PuzzleFile));
  FileNow->setToolTip(FileNow->text());
  Text2->setText(QString::fromStdString(melnoka::DecimalText(s_.PuzzleCount)));
  Combo1->setCurrentIndex(Combo1->findText(printers_.CurrentName(), Qt::MatchExactly));
}

bool Form5::Ask(melnoka::PrintRange& range) {
  accepted_ = false;
  // The list follows printers added or removed since the dialog was last shown.
  const QStringList names = printers_.DeviceNames();
  QStringList have;
  for (int i = 0; i < Combo1->count(); ++i) have << Combo1->itemText(i);
  if (names != have) {
    Combo1->clear();
    Combo1->addItems(names);
  }
  Combo1->setCurrentIndex(Combo1->findText(printers_.CurrentName(), Qt::MatchExactly));
  exec();
  s_.port().DoEvents();
  if (accepted_) range = range_;
  return accepted_;
}

void Form5::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor field = ToQColor(s_.SchemeColours[5]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Frame5, InFileFrame, Label1, Label2})
    PaintWidget(w, back, PaintAs::Surface);
  for (QRadioButton* o : Option1) PaintWidget(o, back, PaintAs::Surface);
  for (QRadioButton* o : Option2) PaintWidget(o, back, PaintAs::Surface);
  for (QLineEdit* box : {Text1, Text2, FileNow}) PaintWidget(box, field, PaintAs::Field);
  PaintWidget(Combo1, field, PaintAs::Button);
  for (QPushButton* b : {Command1, Command2}) PaintWidget(b, button, PaintAs::Button);
  gf1->setBackColor(button);
  PaintWidget(gf1->Command1, button, PaintAs::Button);
}

void Form5::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

void Form5::showEvent(QShowEvent* event) {
  // The current puzzle file and its count each time the dialog comes up. (Not on every
  // activation: that would undo a file just chosen with the picker.)
  FileNow->setText(FromBytes(s_.PuzzleFile));
  FileNow->setToolTip(FileNow->text());
  Text2->setText(QString::fromStdString(melnoka::DecimalText(s_.PuzzleCount)));
  ApplyScheme();
  QDialog::showEvent(event);
}

void Form5::gf1_MouseUp(int, int, double, double) {
  std::error_code ec;
  const std::filesystem::path before = std::filesystem::current_path(ec);
  gf1->setTitle(QStringLiteral("Melnoka"));
  gf1->setFileTypes(QStringLiteral("*.fut;*.txt;*.dat"));
  gf1->setFileTypesName(QStringLiteral("Melnoka Files"));
  gf1->setDefaultDir(FromBytes(s_.AppPath));
  const QString chosen = gf1->GetFileName(QStringLiteral("OPEN"));
  if (!before.empty()) std::filesystem::current_path(before, ec);
  if (chosen.isEmpty()) return;
  const std::string name = ToBytes(chosen);
  const std::int32_t count = melnoka::CountPuzzles(s_, name);
  if (count > 0) {
    FileNow->setText(chosen);
    FileNow->setToolTip(chosen);
    Text2->setText(QString::number(count));
  } else {
    s_.port().MessageOk(melnoka::NoPuzzlesMessage(name));
  }
}

int Form5::PerPage() const {
  for (int i = 1; i < 6; ++i)
    if (Option1[i]->isChecked()) return kPerPage[i];
  return 1;
}

void Form5::Command1_Click() {
  if (Combo1->currentIndex() >= 0) printers_.Select(Combo1->currentText());
  const int perPage = PerPage();
  printers_.SetOrientation(melnoka::LayoutFor(perPage).Orientation);
  melnoka::PrintDialogFields fields;
  fields.FileNow = ToBytes(FileNow->text());
  fields.From = Text1->text().toStdString();
  fields.To = Text2->text().toStdString();
  fields.Solutions = Option2[1]->isChecked();
  fields.PerPage = perPage;
  melnoka::PrintRange range;
  if (!melnoka::CheckPrintRange(s_, fields, range)) return;
  range_ = range;
  accepted_ = true;
  hide();
  QDialog::accept();
}

void Form5::Command2_Click() {
  accepted_ = false;
  hide();
  QDialog::reject();
}

void mnuprintfile_Click(melnoka::ProgramState& s, Form5& dialog, PrinterChoice& printers) {
  melnoka::PrintRange range;
  if (!dialog.Ask(range)) return;
  std::unique_ptr<QtPagePainter> p = printers.Open(s);
  if (!p) return;
  melnoka::PrintPuzzlesFromFile(s, *p, range);
}

}  // namespace melnoka::ui
