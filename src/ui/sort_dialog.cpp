/*
 * Lets the user set up a sort of a puzzle file and runs it on a worker thread while the dialog
 * stays responsive. StartSort reads the controls, has PrepareSort check them on the dialog's
 * thread, then starts the worker on RunSort. Progress brings the worker's changes back as queued
 * calls to Show, and a last queued call reaches Finished, which joins the thread and closes the
 * job. From StartSort until Finished, sorting_ is true and job_ and progress_ must stay alive,
 * because the worker uses them through plain pointers.
 */
#include "ui/sort_dialog.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QThread>
#include <QVBoxLayout>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "controls/digits_only.h"
#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

namespace {

// File names are bytes in the engine; this pair uses Qt's file name encoding both ways, so a name
// shown in a box leads back to the same file.
QString FromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }
std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// A text box with the file name picker beside it, in a frame.
QGroupBox* FileFrame(const QString& title, const QString& tip, QLineEdit*& box, FNDialog*& picker, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  frame->setToolTip(tip);
  box = new QLineEdit(frame);
  // Room for about 48 characters in the box's own font.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
  picker = new FNDialog(frame);
  picker->setFixedSize(box->sizeHint().height() + 6, box->sizeHint().height());
  auto* row = new QHBoxLayout(frame);
  row->addWidget(box, 1);
  row->addWidget(picker);
  return frame;
}

}  // namespace

// The sort's changes, taken to the dialog's thread. The count changes with every record, far more
// often than a screen can show it: the label takes a new count once a frame has passed (and
// always its first and its last), so the dialog is not sent a repaint for each record.
class SortDialog::Progress : public melnoka::SortProgress {
 public:
  // Starts from the values already in the controls, so that only differences from them are sent.
  Progress(SortDialog* dialog, const melnoka::SortDialogState& d)
      : dialog_(dialog), count_(d.progress), firstNumber_(d.firstNumber), renumber_(d.renumber) {}

  void Changed(const melnoka::SortDialogState& d) override {
    // Reports come from the worker during the sort and from the dialog's own thread when Finished
    // calls FinishSort; the two need different ways to Show.
    const bool here = QThread::currentThread() == dialog_->thread();
    const auto now = std::chrono::steady_clock::now();
    const bool last = d.progress.empty() || d.progress == "0";
    // With "1000" shown at 0 ms, "999" at 10 ms is held back, "960" at 40 ms is due, and "0" at 45
    // ms is due at once because it is a last count.
    const bool countDue = d.progress != count_ && (!sent_ || last || now - sentAt_ >= std::chrono::milliseconds(40));
    // A change of the numbering settings is not held back. If the count is not due then, the call
    // carries the one last shown.
    if (countDue || d.renumber != renumber_ || d.firstNumber != firstNumber_) {
      if (countDue) {
        sent_ = true;
        sentAt_ = now;
        // Updated only when a count is sent, so a held back count still differs from it at the
        // next report.
        count_ = d.progress;
      }
      renumber_ = d.renumber;
      firstNumber_ = d.firstNumber;
      // Copies for the queued call, which runs later, when the state and the members here may have
      // moved on.
      const QString count = QString::fromStdString(count_), first = QString::fromStdString(firstNumber_);
      const bool renumber = renumber_;
      SortDialog* dialog = dialog_;
      if (here) {
        dialog->Show(count, renumber, first);
      } else {
        // Widgets may be touched only on their own thread. With the dialog as context, Qt drops
        // calls still waiting when the dialog is destroyed.
        QMetaObject::invokeMethod(
            dialog, [dialog, count, renumber, first] { dialog->Show(count, renumber, first); }, Qt::QueuedConnection);
      }
    }
    // Called for every report from the worker, on the worker's thread, whether or not anything was
    // sent to the dialog.
    if (!here && dialog_->onWorkerChange) dialog_->onWorkerChange(*this);
  }

 private:
  SortDialog* dialog_;
  bool sent_ = false;  // a count has been shown
  std::chrono::steady_clock::time_point sentAt_;
  std::string count_, firstNumber_;  // as last shown
  bool renumber_ = false;
};

SortDialog::SortDialog(melnoka::ProgramState& s, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(tr("Sort Puzzle File"));
  setModal(true);

  sourceFrame = FileFrame(tr("Source Puzzles File"), tr("File name of the source puzzles"),
                          sourceFileBox, sourcePicker, this);
  outputFrame = FileFrame(tr("Output File Name"), tr("Sorted output will be stored in this file"),
                          outputFileBox, outputPicker, this);
  sourceFileBox->setText(FromBytes(s_.PuzzleFile));

  criterionFrame = new QGroupBox(tr("Sort Criteria"), this);
  criterionFrame->setToolTip(tr("Specify the sort criteria"));
  {
    auto* column = new QVBoxLayout(criterionFrame);
    // The position of a caption is the criterion's number in the sort settings (Header is 0, Grid
    // Size is 3), so reordering these changes what is sorted by.
    const char* captions[4] = {QT_TR_NOOP("Header"), QT_TR_NOOP("No of Inequalities"), QT_TR_NOOP("Puzzle Number"),
                                QT_TR_NOOP("Grid Size")};
    for (int i = 0; i < 4; ++i) {
      criterionButtons[i] = new QRadioButton(tr(captions[i]), criterionFrame);
      column->addWidget(criterionButtons[i]);
    }
    criterionButtons[0]->setChecked(true);
  }

  orderFrame = new QGroupBox(tr("Sort Order"), this);
  orderFrame->setToolTip(tr("Specify the sort order, random sort will resequence the puzzle numbers"));
  {
    auto* column = new QVBoxLayout(orderFrame);
    // As with the criteria, the position is the value handed to the sort: 0 ascending, 1
    // descending, 2 random.
    const char* captions[3] = {QT_TR_NOOP("Ascending"), QT_TR_NOOP("Descending"), QT_TR_NOOP("Random")};
    for (int i = 0; i < 3; ++i) {
      orderButtons[i] = new QRadioButton(tr(captions[i]), orderFrame);
      column->addWidget(orderButtons[i]);
    }
    orderButtons[0]->setChecked(true);
    column->addStretch(1);
  }

  numbersFrame = new QGroupBox(tr("Puzzle#s"), this);
  numbersFrame->setToolTip(tr("Specify whether to resequence puzzle numbers"));
  renumberBox = new QCheckBox(tr("Resequence"), numbersFrame);
  firstNumberLabel = new QLabel(tr("Start#"), numbersFrame);
  firstNumberLabel->setTextFormat(Qt::PlainText);
  firstNumberBox = new QLineEdit(QStringLiteral("1"), numbersFrame);
  TakeDigitsOnly(firstNumberBox);
  firstNumberBox->setFixedWidth(firstNumberBox->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 14);
  {
    auto* column = new QVBoxLayout(numbersFrame);
    column->addWidget(renumberBox);
    auto* row = new QHBoxLayout;
    row->addWidget(firstNumberLabel);
    row->addWidget(firstNumberBox);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
  }

  sortButton = new QPushButton(tr("Sort"), this);
  sortButton->setToolTip(tr("Proceed with sort"));
  sortButton->setDefault(true);
  cancelButton = new QPushButton(tr("Cancel"), this);
  cancelButton->setToolTip(tr("Take no action and exit"));
  cancelButton->setAutoDefault(false);
  progressLabel = new QLabel(this);
  progressLabel->setTextFormat(Qt::PlainText);
  progressLabel->setMinimumWidth(progressLabel->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

  auto* grid = new QGridLayout(this);
  grid->addWidget(sourceFrame, 0, 0, 1, 3);
  grid->addWidget(outputFrame, 1, 0, 1, 3);
  grid->addWidget(criterionFrame, 2, 0);
  grid->addWidget(orderFrame, 2, 1);
  grid->addWidget(numbersFrame, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(progressLabel);
  buttons->addStretch(1);
  buttons->addWidget(sortButton);
  buttons->addWidget(cancelButton);
  grid->addLayout(buttons, 3, 0, 1, 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(sortButton, &QPushButton::clicked, this, &SortDialog::StartSort);
  connect(cancelButton, &QPushButton::clicked, this, &SortDialog::CancelSort);
  // The file is asked for on release of the button; clicks are handled separately below.
  connect(outputPicker, &FNDialog::MouseUp, this, [this] {
    PickFile(outputPicker, tr("Select sort output file"), QStringLiteral("SAVE"), outputFileBox);
  });
  connect(sourcePicker, &FNDialog::MouseUp, this, [this] {
    PickFile(sourcePicker, tr("Select sort input file"), QStringLiteral("OPEN"), sourceFileBox);
  });
  // A picker opened from the keyboard (space on its button) acts like a release on it.
  connect(outputPicker, &FNDialog::Click, this, [this] {
    // Other clicks are left to the release handler above, so that one press does not ask twice.
    if (outputPicker->LastClickFromKeyboard())
      PickFile(outputPicker, tr("Select sort output file"), QStringLiteral("SAVE"), outputFileBox);
  });
  connect(sourcePicker, &FNDialog::Click, this, [this] {
    if (sourcePicker->LastClickFromKeyboard())
      PickFile(sourcePicker, tr("Select sort input file"), QStringLiteral("OPEN"), sourceFileBox);
  });
}

// Takes a copy of all controls as plain values. It reads widgets, so it belongs on the dialog's
// thread; StartSort calls it before the worker exists.
melnoka::SortDialogState SortDialog::Settings() const {
  melnoka::SortDialogState d;
  d.outputFile = ToBytes(outputFileBox->text());
  d.sourceFile = ToBytes(sourceFileBox->text());
  for (int i = 0; i < 4; ++i)
    if (criterionButtons[i]->isChecked()) d.criterion = i;
  for (int i = 0; i < 3; ++i)
    if (orderButtons[i]->isChecked()) d.order = i;
  d.renumber = renumberBox->isChecked();
  d.firstNumber = firstNumberBox->text().toStdString();
  d.progress = progressLabel->text().toStdString();
  return d;
}

void SortDialog::PickFile(FNDialog* picker, const QString& title, const QString& mode, QLineEdit* into) {
  if (sorting_) return;
  std::error_code ec;
  // A file dialog may change the working directory of the whole process, which would alter the
  // meaning of relative names such as one typed into a box. It is remembered here and put back
  // after the request; if it cannot be read, the path is empty and nothing is put back.
  const std::filesystem::path before = std::filesystem::current_path(ec);
  picker->setTitle(title);
  picker->setFileTypes(QStringLiteral("*.fut;*.txt;*.dat"));
  picker->setFileTypesName(tr("Melnoka Files"));
  picker->setDefaultDir(FromBytes(s_.AppPath));
  const QString chosen = picker->GetFileName(mode);
  if (!before.empty()) std::filesystem::current_path(before, ec);
  // A cancelled request gives an empty name and leaves the box as it was.
  if (!chosen.isEmpty()) {
    into->setText(chosen);
    into->setToolTip(PlainToolTip(chosen));
  }
}

SortDialog::~SortDialog() {
  // Destroying a std::thread that is still joinable ends the program. The thread also stays
  // joinable after its work is done, as long as the queued Finished has not run, and that call is
  // dropped with the dialog.
  if (worker_.joinable()) {
    // Asked to stop before Finished joins, so the wait does not last for the whole sort.
    progress_->Cancel();
    Finished();
  }
}

void SortDialog::Show(const QString& count, bool renumber, const QString& firstNumber) {
  // Each control is written only when its value differs; setting the same text again would
  // needlessly move the cursor in the number box.
  if (count != progressLabel->text()) progressLabel->setText(count);
  if (renumberBox->isChecked() != renumber) renumberBox->setChecked(renumber);
  if (firstNumberBox->text() != firstNumber) firstNumberBox->setText(firstNumber);
}

void SortDialog::StartSort() {
  if (sorting_) return;  // one sort at a time
  melnoka::SortDialogState d = Settings();
  // The checks and the question about an existing output are asked here, before the work.
  auto job = std::make_unique<melnoka::SortJob>();
  melnoka::SortResult refused{};
  // On refusal no member has been changed yet, so the dialog stays ready for corrected settings
  // and another try.
  if (!melnoka::PrepareSort(s_, d, *job, refused)) return;
  sorting_ = true;
  settings_ = std::move(d);
  job_ = std::move(job);
  // Built from settings_, because d has been moved from by now.
  progress_ = std::make_unique<Progress>(this, settings_);
  // The worker gets plain pointers while the dialog keeps ownership. They stay valid because
  // Finished joins the thread before it resets either object.
  melnoka::SortJob* work = job_.get();
  Progress* progress = progress_.get();
  worker_ = std::thread([this, work, progress] {
    melnoka::RunSort(*work, *progress);
    // Dropped with the dialog, whose destructor then ends the sort itself.
    QMetaObject::invokeMethod(this, [this] { Finished(); }, Qt::QueuedConnection);
  });
}

void SortDialog::Finished() {
  // Reached from the worker's queued call or from the destructor; whichever comes first does the
  // work, and a later call stops here.
  if (!sorting_) return;
  // The join comes first: after it the worker no longer touches the job, and its results can be
  // read from this thread.
  worker_.join();
  // The last count and the closing message, as the sort ended.
  melnoka::FinishSort(s_, settings_, *job_, progress_.get());
  job_.reset();
  progress_.reset();
  // Cleared before the signal, so a listener finds the dialog idle and could start another sort.
  sorting_ = false;
  emit SortEnded();
}

void SortDialog::CancelSort() {
  // While a sort runs, Cancel stops it where it is: nothing is written.
  if (sorting_) progress_->Cancel();
  hide();
  // Named with its class on purpose: a plain reject() would call the override below, which calls
  // this method again without end.
  QDialog::reject();
}

void SortDialog::reject() {
  // Closing the window and Escape count as Cancel.
  CancelSort();
}

// Colours every part from the program's current scheme: entry 2 for the surfaces, 5 for the text
// boxes and 0 for the buttons. It keeps nothing, so it can be called again at any time.
void SortDialog::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor field = ToQColor(s_.SchemeColours[5]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QWidget* w : std::initializer_list<QWidget*>{sourceFrame, outputFrame, criterionFrame, orderFrame, numbersFrame,
                                                    renumberBox, firstNumberLabel, progressLabel})
    PaintWidget(w, back, PaintAs::Surface);
  for (QRadioButton* option : criterionButtons) PaintWidget(option, back, PaintAs::Surface);
  for (QRadioButton* option : orderButtons) PaintWidget(option, back, PaintAs::Surface);
  for (QLineEdit* box : {outputFileBox, sourceFileBox, firstNumberBox}) PaintWidget(box, field, PaintAs::Field);
  for (QPushButton* b : {sortButton, cancelButton}) PaintWidget(b, button, PaintAs::Button);
  for (FNDialog* picker : {outputPicker, sourcePicker}) {
    picker->setBackColor(button);
    PaintWidget(picker->pushButton, button, PaintAs::Button);
  }
}

void SortDialog::changeEvent(QEvent* event) {
  // Applied again whenever the dialog becomes the active window, which picks up a scheme changed
  // in the meantime.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

void SortDialog::showEvent(QShowEvent* event) {
  // Coloured before the base class handles the event, so the dialog does not first appear in other
  // colours.
  ApplyScheme();
  QDialog::showEvent(event);
}

// Finished leaves the dialog open, so several sorts can be run in one visit. If the user cancels
// during a sort, exec returns while the worker may still be running, and the destructor of form
// waits for it before this function returns.
void SortFile(melnoka::ProgramState& s, QWidget* owner) {
  SortDialog form(s, owner);
  form.exec();
}

}  // namespace melnoka::ui
