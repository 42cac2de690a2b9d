/*
 * Builds a modal dialog of creation options, checks them and runs the accepted batch on a worker
 * thread while the window stays live. Ask shows the dialog, and Create stores the accepted choice
 * in choice_, which StartRun needs next. StartRun begins the batch on the program's board and
 * gives the worker a copy. Progress and the end come back as queued calls on the window's thread.
 * EndRun, called after Finished, joins the worker and moves its board back. job_ marks a run in
 * progress from StartRun to EndRun.
 */
#include "ui/creation_dialog.h"

#include "core/play.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <optional>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "controls/digits_only.h"
#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "core/text_value.h"
#include "core/user_port.h"
#include "draw/qt_text.h"
#include "solver/difficulty.h"
#include "ui/language.h"

namespace melnoka::ui {

namespace {

// Both directions use QFile's file name encoding, so a name with letters outside ASCII is written
// back the way it was read.
QString FromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }
std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// An option button whose caption leaves a gap of blanks for an entry field; the field
// is placed in that gap and moves with the caption.
class GapOption : public QRadioButton {
 public:
  // Takes the field as a child, so the button owns it from here on; the caller may create it
  // without a parent.
  GapOption(const QString& caption, QWidget* field, int fieldWidth, QWidget* parent)
      : QRadioButton(caption, parent), field_(field), fieldWidth_(fieldWidth) {
    field_->setParent(this);
    setMinimumHeight(field_->sizeHint().height() + 2);
  }

  // The width comes from the caption alone, blanks included, so the number of blanks in a caption,
  // translated ones too, decides how much room the field gets.
  QSize sizeHint() const override {
    QSize size = QRadioButton::sizeHint();
    size.setHeight(std::max(size.height(), field_->sizeHint().height() + 2));
    return size;
  }

 protected:
  // The base class goes first; place() then works from the new height and contents rectangle.
  void resizeEvent(QResizeEvent* event) override {
    QRadioButton::resizeEvent(event);
    place();
  }
  // A new font or style moves the words of the caption without necessarily resizing the button, so
  // the field has to be placed again.
  void changeEvent(QEvent* event) override {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) place();
  }

 private:
  // Measures the caption up to both ends of the gap and fits the field between them. With an inner
  // gap 60 pixels wide and blanks of 4, room is 52; a field of 40 starts 4 + 6 = 10 pixels into
  // the gap.
  void place() {
    const QString caption = text();
    // The gap is the first run of two or more blanks.
    int start = caption.indexOf(QStringLiteral("  "));
    // A caption without two blanks in a row has no gap, and the field then stays where it was.
    if (start < 0) return;
    int end = start;
    while (end < caption.size() && caption.at(end) == ' ') ++end;
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The contents rectangle starts after the round indicator, wherever the style in use puts it,
    // so the caption widths are counted from there.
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
    // The floor of 16 pixels keeps the field usable when the gap is narrower than that, even if it
    // then overlaps the words.
    field_->setGeometry(left, (height() - h) / 2, std::max(width, 16), h);
  }

  QWidget* field_;
  int fieldWidth_;
};

}  // namespace

// Only a reference to the program's state is kept, so that state must outlive the dialog.
CreationDialog::CreationDialog(melnoka::ProgramState& s, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(tr("Create New Puzzles"));
  setModal(true);

  sizeFrame = new QGroupBox(tr("Grid Size"), this);
  sizeChooser = new QComboBox(sizeFrame);
  sizeChooser->addItems({tr("Random"), "03", "04", "05", "06", "07", "08", "09"});
  sizeChooser->setCurrentIndex(0);
  (new QHBoxLayout(sizeFrame))->addWidget(sizeChooser);

  uniqueFrame = new QGroupBox(tr("Unique Solution"), this);
  uniqueBox = new QCheckBox(tr("Yes"), uniqueFrame);
  uniqueBox->setChecked(true);
  uniqueHelpButton = new QPushButton(QStringLiteral("?"), uniqueFrame);
  // Push buttons in a QDialog are auto-default; switching this off here and on Cancel leaves Enter
  // to Create.
  uniqueHelpButton->setAutoDefault(false);
  uniqueHelpButton->setFixedWidth(uniqueHelpButton->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
  {
    auto* row = new QHBoxLayout(uniqueFrame);
    row->addWidget(uniqueBox);
    row->addStretch(1);
    row->addWidget(uniqueHelpButton);
  }

  cluesFrame = new QGroupBox(tr("Clues"), this);
  // These fields have no parent yet; the GapOption each one is handed to below adopts it.
  fixedClueBox = new QLineEdit;
  exactCluesBox = new QLineEdit;
  uptoCluesBox = new QLineEdit;
  for (QLineEdit* box : {fixedClueBox, exactCluesBox, uptoCluesBox}) TakeDigitsOnly(box);
  levelChooser = new QComboBox;
  // The levels in the person's words; the choice is read by its English name.
  for (const char* level : {"VeryEasy", "Easy", "Hard", "VeryHard"})
    levelChooser->addItem(QCoreApplication::translate("Creator", level), QString::fromLatin1(level));
  // The level can be chosen only while the fifth clue option is selected; OnClueOption switches it
  // on and off.
  levelChooser->setCurrentIndex(3);
  levelChooser->setEnabled(false);
  const int digitsWidth = fixedClueBox->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14;
  const int comboWidth = levelChooser->sizeHint().width();
  // The position in clueButtons is the ClueOption number that Settings reports, so reordering the
  // options changes their meaning. Sharing cluesFrame as parent makes the radio buttons exclude
  // one another.
  clueButtons[0] = new QRadioButton(tr("No clues (size 3, 4 and 5 only)"), cluesFrame);
  clueButtons[1] = new GapOption(tr("Fixed Clue               at random locations"), fixedClueBox, digitsWidth, cluesFrame);
  clueButtons[2] = new GapOption(tr("Exactly                    Clues at random locations"), exactCluesBox, digitsWidth, cluesFrame);
  clueButtons[3] = new GapOption(tr("Upto                       Clues at random locations"), uptoCluesBox, digitsWidth, cluesFrame);
  clueButtons[4] = new GapOption(tr("                               Set Clues by difficulty"), levelChooser, comboWidth, cluesFrame);
  clueButtons[5] = new QRadioButton(tr("Random"), cluesFrame);
  clueButtons[5]->setChecked(true);
  {
    auto* column = new QVBoxLayout(cluesFrame);
    column->setSpacing(2);
    for (QRadioButton* option : clueButtons) {
      column->addWidget(option);
      connect(option, &QRadioButton::clicked, this, [this] { OnClueOption(); });
    }
    // Beside the level by givens, the difficulty by the rules a puzzle needs.
    difficultyChooser = new QComboBox(cluesFrame);
    difficultyChooser->setObjectName(QStringLiteral("difficultyChooser"));
    difficultyChooser->addItem(tr("Any"), QStringLiteral("Any"));
    // Beyond is passed over and so cannot be asked for. The name is stored as item data as well,
    // because Settings reads the data and not the shown text.
    for (int d = 0; d < melnoka::kDifficulties; ++d) {
      const auto difficulty = static_cast<melnoka::Difficulty>(d);
      if (difficulty == melnoka::Difficulty::Beyond) continue;
      const QString name = QString::fromLatin1(melnoka::DifficultyName(difficulty));
      difficultyChooser->addItem(name, name);
    }
    auto* difficultyRow = new QHBoxLayout;
    auto* difficultyCaption = new QLabel(tr("Difficulty"), cluesFrame);
    difficultyCaption->setTextFormat(Qt::PlainText);
    difficultyCaption->setBuddy(difficultyChooser);
    difficultyRow->addWidget(difficultyCaption);
    difficultyRow->addWidget(difficultyChooser);
    difficultyRow->addStretch(1);
    column->addLayout(difficultyRow);
  }

  titleFrame = new QGroupBox(tr("Puzzle Title"), this);
  titleBox = new QLineEdit(titleFrame);
  (new QHBoxLayout(titleFrame))->addWidget(titleBox);

  countFrame = new QGroupBox(tr("Puzzle"), this);
  displayOnlyBox = new QCheckBox(tr("Create 1 puzzle for display"), countFrame);
  displayOnlyBox->setChecked(true);
  countLabel = new QLabel(tr("No of Puzzles to create"), countFrame);
  countLabel->setTextFormat(Qt::PlainText);
  // The starting "1" agrees with the ticked display box above; the two are kept in step by the
  // connections below.
  countBox = new QLineEdit(QStringLiteral("1"), countFrame);
  TakeDigitsOnly(countBox);
  countBox->setFixedWidth(countBox->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 14);
  {
    auto* grid = new QGridLayout(countFrame);
    grid->addWidget(displayOnlyBox, 0, 0, 1, 3);
    grid->addWidget(countLabel, 1, 0);
    grid->addWidget(countBox, 1, 1);
    grid->setColumnStretch(2, 1);
  }

  outputFrame = new QGroupBox(tr("Output File"), this);
  outputFrame->setToolTip(tr("New Puzzles will be stored in this file"));
  outputFileBox = new QLineEdit(outputFrame);
  outputPicker = new FNDialog(outputFrame);
  outputPicker->setFixedSize(outputFileBox->sizeHint().height() + 6, outputFileBox->sizeHint().height());
  {
    auto* row = new QHBoxLayout(outputFrame);
    row->addWidget(outputFileBox, 1);
    row->addWidget(outputPicker);
  }

  createButton = new QPushButton(tr("Create"), this);
  createButton->setToolTip(tr("Create new puzzle(s)"));
  createButton->setDefault(true);
  cancelButton = new QPushButton(tr("Cancel"), this);
  cancelButton->setToolTip(tr("Take no action and exit"));
  cancelButton->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(sizeFrame, 0, 0);
  grid->addWidget(uniqueFrame, 0, 1);
  grid->addWidget(cluesFrame, 1, 0, 1, 2);
  grid->addWidget(titleFrame, 2, 0, 1, 2);
  grid->addWidget(countFrame, 3, 0, 1, 2);
  grid->addWidget(outputFrame, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(createButton);
  buttons->addWidget(cancelButton);
  grid->addLayout(buttons, 5, 0, 1, 2);
  // The dialog is held at the size its layout asks for, so it follows longer translated captions
  // and cannot be resized by hand.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  // clicked comes only from the person, while textChanged also comes from setText. Ticking the
  // display box therefore sets the count, whose change ticks the box again without another
  // clicked, and the pair cannot loop.
  connect(uniqueBox, &QCheckBox::clicked, this, [this] { OnUniqueToggled(); });
  connect(displayOnlyBox, &QCheckBox::clicked, this, [this] { OnDisplayOnlyToggled(); });
  connect(countBox, &QLineEdit::textChanged, this, [this] { OnCountChanged(); });
  connect(uniqueHelpButton, &QPushButton::clicked, this, &CreationDialog::ExplainUnique);
  connect(createButton, &QPushButton::clicked, this, &CreationDialog::Create);
  connect(cancelButton, &QPushButton::clicked, this, &CreationDialog::Cancel);
  connect(outputPicker, &FNDialog::MouseUp, this, &CreationDialog::PickOutputFile);
  // The picker opened from the keyboard (space on its button) acts like a release on it.
  connect(outputPicker, &FNDialog::Click, this, [this] {
    // Without this test, a mouse click that raises both MouseUp and Click would open the picker
    // twice.
    if (outputPicker->LastClickFromKeyboard()) PickOutputFile(1, 0, 0, 0);
  });

  // The entry field of the fixed clue follows the "Unique Solution" box.
  fixedClueBox->setEnabled(!uniqueBox->isChecked());
}

// Sets only the output file, the button caption and the answer; the other controls keep what they
// held the last time. The answer starts as "X", so the result is true only if Create changed it
// before exec returned.
bool CreationDialog::Ask() {
  outputFileBox->setText(FromBytes(s_.PuzzleFile));
  outputFileBox->setToolTip(PlainToolTip(outputFileBox->text()));
  createButton->setText(tr("Create"));
  answer = QStringLiteral("X");
  exec();
  return answer == QStringLiteral("Y");
}

// Reads the controls as they stand at the call, once for the check in Create and again in
// StartRun. Numbers go out as typed text, with no checking here.
melnoka::CreationSettings CreationDialog::Settings() const {
  melnoka::CreationSettings c;
  c.SizeChoice = sizeChooser->currentText().toStdString();
  c.UniqueSolution = uniqueBox->isChecked();
  // Falls back to option 5, "Random", should no button be checked.
  c.ClueOption = 5;
  for (int i = 0; i < 6; ++i) {
    if (clueButtons[i]->isChecked()) c.ClueOption = i;
  }
  c.FixedClue = fixedClueBox->text().toStdString();
  c.ExactClues = exactCluesBox->text().toStdString();
  c.UptoClues = uptoCluesBox->text().toStdString();
  // Level and difficulty are taken from the item data, which stays in English whatever language
  // the list shows.
  c.LevelChoice = levelChooser->currentData().toString().toStdString();
  c.DifficultyChoice = difficultyChooser->currentData().toString().toStdString();
  c.Title = titleBox->text().toStdString();
  c.DisplayOnly = displayOnlyBox->isChecked();
  c.Count = countBox->text().toStdString();
  c.OutputFile = ToBytes(outputFileBox->text());
  return c;
}

// Takes the scheme's colour 2 for surfaces, 5 for entry fields and 0 for push buttons.
void CreationDialog::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor field = ToQColor(s_.SchemeColours[5]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  // The list names its element type because the widgets are of different classes, from which no
  // common type would be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{cluesFrame, uniqueFrame, countFrame, titleFrame, sizeFrame, outputFrame, countLabel,
                                                    displayOnlyBox, uniqueBox}) {
    PaintWidget(w, back, PaintAs::Surface);
  }
  for (QRadioButton* option : clueButtons) PaintWidget(option, back, PaintAs::Surface);
  PaintWidget(sizeChooser, back, PaintAs::Button);
  PaintWidget(levelChooser, back, PaintAs::Button);
  for (QLineEdit* box : {countBox, fixedClueBox, exactCluesBox, uptoCluesBox, titleBox, outputFileBox}) PaintWidget(box, field, PaintAs::Field);
  for (QPushButton* b : {createButton, cancelButton, uniqueHelpButton}) PaintWidget(b, button, PaintAs::Button);
  // The picker is coloured in two parts: its own background and the push button inside it.
  outputPicker->setBackColor(button);
  PaintWidget(outputPicker->pushButton, button, PaintAs::Button);
}

void CreationDialog::changeEvent(QEvent* event) {
  // ActivationChange is sent on losing activation as well as on gaining it; only the gain needs
  // the colours renewed.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

// Colours are set before the base class handles the event, so the dialog has them when it appears.
void CreationDialog::showEvent(QShowEvent* event) {
  ApplyScheme();
  QDialog::showEvent(event);
}

// Qt calls this override for Escape and for closing the window. Cancel sets the answer itself and
// goes straight to the base class.
void CreationDialog::reject() {
  // Closing the window and Escape count as Cancel.
  answer = QStringLiteral("X");
  QDialog::reject();
}

void CreationDialog::OnClueOption() { levelChooser->setEnabled(clueButtons[4]->isChecked()); }

// Disabling the box keeps its text, and Settings still reports that text.
void CreationDialog::OnUniqueToggled() { fixedClueBox->setEnabled(!uniqueBox->isChecked()); }

// Ticking brings the count back to 1, but unticking leaves it alone: 25 becomes 1 on a tick and
// stays 1 when the tick is removed.
void CreationDialog::OnDisplayOnlyToggled() {
  if (displayOnlyBox->isChecked()) countBox->setText(QStringLiteral("1"));
}

// Follows the count at each keystroke: typing 12 ticks the box at "1" and clears it at "12".
void CreationDialog::OnCountChanged() { displayOnlyBox->setChecked(melnoka::Val(countBox->text().toStdString()) == 1.0); }

void CreationDialog::ExplainUnique() {
  s_.port().MessageOk(FromQt(
      tr("Check Yes if you wish to create puzzles that have unique solutions\r\n\r\n"
         "In case you select this option, the Number of Constraints are assumed to be random\r\n"
         "It is faster to create puzzles with unique solutions\r\n"
         "when program has no restrictions on Number of Constraints")));
}

// The parameters only match the MouseUp signal; their values are not used, which is why the
// keyboard path can pass zeros.
void CreationDialog::PickOutputFile(int, int, double, double) {
  std::error_code ec;
  // A file dialog may change the process's working directory, which would make relative paths
  // point elsewhere, so it is noted here and put back afterwards. The error_code overloads keep a
  // failure from throwing; an unreadable directory leaves before empty and nothing is restored.
  const std::filesystem::path before = std::filesystem::current_path(ec);
  outputPicker->setTitle(QStringLiteral("Select an output Puzzle file"));
  outputPicker->setFileTypes(QStringLiteral("*.fut;*.txt;*.dat"));
  outputPicker->setFileTypesName(QCoreApplication::translate("Files", "Melnoka Files"));
  outputPicker->setDefaultDir(FromBytes(s_.AppPath));
  const QString chosen = outputPicker->GetFileName(QStringLiteral("SAVE"));
  if (!before.empty()) std::filesystem::current_path(before, ec);
  // An empty name means nothing was chosen, and the field keeps its former text.
  if (!chosen.isEmpty()) {
    outputFileBox->setText(chosen);
    outputFileBox->setToolTip(PlainToolTip(chosen));
  }
}

void CreationDialog::Cancel() {
  answer = QStringLiteral("X");
  hide();
  QDialog::reject();
}

// The check works on a copy of choice_, so a refused attempt leaves the last accepted choice
// untouched. On refusal the dialog stays open, with the entries as they were, for another try.
void CreationDialog::Create() {
  melnoka::CreationChoice choice = choice_;
  const melnoka::Text message = melnoka::CreationRefusal(Settings(), choice);
  if (!message.Empty()) {
    s_.port().MessageOk(message);
    return;
  }
  choice_ = choice;
  answer = QStringLiteral("Y");
  hide();
  QDialog::accept();
}

namespace {

// The worker's port: what the run says (a record that cannot be written) is kept, to be said on
// the program's own port once the run is over; the caption, the busy text and the status line
// it shows are kept too, and passed on as they change, and the information line of the puzzle
// it came to, passed on at the end.
class KeptMessages : public melnoka::SilentPort {
 public:
  // Held in order of arrival and left out of PassOn; EndRun says them.
  std::vector<std::string> messages;
  // Only the latest text of each kind is held. An unset value means the run never gave one, which
  // differs from an empty text given on purpose.
  std::optional<std::string> caption, busyText, status;
  std::optional<std::array<std::int32_t, 3>> info;
  void MessageOk(const std::string& text) override { messages.push_back(text); }
  void ShowCaption(const std::string& text) override { caption = text; }
  void SetBusyText(const std::string& text) override { busyText = text; }
  void ShowStatus(const std::string& text) override { status = text; }
  // The engine's texts are put in the person's language as they come.
  void MessageOk(const melnoka::Text& text) override { MessageOk(FromQt(Translated(text))); }
  void ShowCaption(const melnoka::Text& text) override { ShowCaption(FromQt(Translated(text))); }
  void SetBusyText(const melnoka::Text& text) override { SetBusyText(FromQt(Translated(text))); }
  void ShowStatus(const melnoka::Text& text) override { ShowStatus(FromQt(Translated(text))); }
  void ShowPuzzleInfo(std::int32_t size, std::int32_t signs, std::int32_t givens) override {
    info = {size, signs, givens};
  }
  // Shows on the program's port what this one was told: the progress, or with atEnd all of it.
  void PassOn(melnoka::UserPort& port, bool atEnd = false) const {
    // Texts that were never set are skipped, so the program's port goes on showing what it had.
    if (caption) port.ShowCaption(*caption);
    if (busyText) port.SetBusyText(*busyText);
    if (status) port.ShowStatus(*status);
    if (atEnd && info) port.ShowPuzzleInfo((*info)[0], (*info)[1], (*info)[2]);
  }
};

}  // namespace

// What the worker uses during a run. It lives on the heap and is handed on by moving the pointer,
// so the references the worker holds and the board's pointer to port stay valid.
struct CreationDialog::Job {
  melnoka::ProgramState board;  // the worker's own
  KeptMessages port;
  melnoka::BatchRun run;
  melnoka::BatchControl control;
};

// Cancelling comes before joining, so the wait lasts until the creator notices the flag and not
// for the whole batch. The join cannot be left out: destroying a joinable std::thread ends the
// program.
CreationDialog::~CreationDialog() {
  if (job_) job_->control.cancel = true;
  if (worker_.joinable()) worker_.join();
}

// Must not be called while a run is on, since assigning to a joinable thread ends the program;
// RunMultiplePuzzles checks Running first.
void CreationDialog::StartRun() {
  job_ = std::make_unique<Job>();
  Job& job = *job_;
  // BeginBatch works on the program's board, so it has to come before the copy on the next line
  // for the worker to start from its result.
  job.run = melnoka::BeginBatch(s_, Settings(), choice_);
  job.board = s_;
  // The copy brought along the program's own port; without this line the worker would call the
  // window's port from its thread.
  job.board.Port = &job.port;
  // Every change is posted as it was, so the window shows each step of the run.
  job.control.progress = [this, &job](const melnoka::ProgramState&) {
    // Runs on the worker, so the port's texts are captured by value and the call is queued: the
    // window's thread reads its own copy while the worker goes on writing to job.port.
    QMetaObject::invokeMethod(
        this,
        [this, told = job.port] {
          // A queued call can arrive after EndRun has taken the job; it is dropped so that old
          // progress does not overwrite the final texts.
          if (!job_) return;
          told.PassOn(s_.port());
          emit Progressed();
        },
        Qt::QueuedConnection);
  };
  // The reference to the job holds because job_ is released only after a join. Finished is queued
  // too, so its listeners run on the window's thread.
  worker_ = std::thread([this, &job] {
    melnoka::MakeBatch(job.board, job.run, job.control);
    QMetaObject::invokeMethod(this, [this] { emit Finished(); }, Qt::QueuedConnection);
  });
}

// Only raises the flag and returns at once; the run still ends through Finished and EndRun.
void CreationDialog::StopRun() {
  if (job_) job_->control.cancel = true;
}

int CreationDialog::EndRun() {
  if (!job_) return 0;
  // After the join nothing else touches the job, so its board can be moved without a lock.
  if (worker_.joinable()) worker_.join();
  // Emptying job_ first makes Running false and lets late progress calls fall away while the
  // messages below are shown.
  std::unique_ptr<Job> job = std::move(job_);
  // The board the run came to is the program's now, as if it had been made there.
  melnoka::UserPort* port = s_.Port;
  // The worker's board points to the job's port, which dies with the job at the end of this
  // function; the program's port, saved above, is put back straight after.
  s_ = std::move(job->board);
  s_.Port = port;
  job->port.PassOn(s_.port(), true);
  // The kept messages come after the last progress texts and before EndBatch, which finishes the
  // run on the program's board.
  for (const std::string& message : job->port.messages) s_.port().MessageOk(message);
  return melnoka::EndBatch(s_, job->run);
}

void RunMultiplePuzzles(melnoka::ProgramState& s, CreationDialog& dialog) {
  // The order matters: a running batch or a refusal to replace the board ends the command before
  // the dialog opens. StartRun returns at once, so the batch is still working when this function
  // ends.
  if (dialog.Running() || !melnoka::MayReplaceBoard(s) || !dialog.Ask()) return;
  dialog.StartRun();
}

}  // namespace melnoka::ui
