/*
 * Gathers a checked print range in a modal dialog, then draws the document on a worker thread
 * while the main window stays usable. PrintFromFile gets the range through Ask and passes it with
 * an opened painter to StartPrint; PrintCurrent needs no range and goes to StartCurrentPrint. Both
 * create a Running, held in running_, which owns the board, painter, progress window and thread; a
 * set running_ turns a second print away. The worker's last act is a queued call of EndPrint,
 * which joins it, clears running_ and reports the result on the window's thread. The busy pointer
 * goes on at the start and off in EndPrint or the destructor.
 */
#include "ui/print_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include "controls/digits_only.h"
#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "core/busy.h"
#include "core/text_value.h"
#include "draw/qt_page_painter.h"
#include "draw/qt_text.h"
#include "print/print_layout.h"
#include "puzzlefile/reader.h"
#include "ui/printer_choice.h"

namespace melnoka::ui {

namespace {

// The program state holds file names as bytes, the widgets as QString. Both directions go through
// Qt's file name encoding, so names with non-ASCII letters still match the file system.
QString FromBytes(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }
std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// Indexed like perPageButtons: the button at index 4 stands for 15 grids. The two must keep the
// same order and length.
constexpr int kPerPage[6] = {1, 2, 4, 6, 15, 24};

// How often the progress window looks at the count of grids drawn.
constexpr int kProgressMilliseconds = 100;
// A print that ends sooner shows no progress window.
constexpr int kProgressAfterMilliseconds = 500;

}  // namespace

// A print on its way: the board of its own that it draws from, the painter, and the thread that
// draws; on the window's thread, the progress window follows it.
class PrintDialog::Running {
 public:
  // What the thread does: draws the document from the board, counting the grids in progress.
  using Job = std::function<bool(melnoka::ProgramState&, melnoka::PagePainter&, melnoka::PrintProgress&)>;

  // owner is kept by reference in the thread's code, so it must outlive the thread; PrintDialog's
  // destructor sees to that by dropping running_ first.
  Running(PrintDialog& owner, std::unique_ptr<melnoka::ProgramState> b, std::unique_ptr<melnoka::PagePainter> p,
          const QString& title, const QString& label, int grids, Job job)
      : board(std::move(b)), painter(std::move(p)), job_(std::move(job)) {
    // At least 1, because a progress range of 0 to 0 shows a busy indicator instead of a bar. The
    // parent is the dialog's parent, since the dialog itself is hidden by the time a print runs.
    window = new QProgressDialog(label, PrintDialog::tr("Cancel"), 0, std::max(grids, 1), owner.parentWidget());
    window->setWindowTitle(title);
    window->setWindowModality(Qt::NonModal);
    // Reaching the last grid would otherwise reset and hide the window while the document is still
    // being finished; EndPrint hides it.
    window->setAutoClose(false);
    window->setAutoReset(false);
    window->setMinimumDuration(kProgressAfterMilliseconds);
    // Cancel, Escape and closing the window (also when the program's window closes) stop the
    // print at its next full page; the pages drawn by then are handed over.
    QObject::connect(window, &QProgressDialog::canceled, window, [this] { progress.CancelRequested = true; });
    // Widgets may only be touched on the window's thread, so the worker just counts and this timer
    // reads the count. Relaxed order is enough for a number that is only displayed. After a cancel
    // the window is hidden, and a new value could bring it up again.
    QObject::connect(&timer, &QTimer::timeout, window, [this] {
      if (!window->wasCanceled()) window->setValue(progress.Grids.load(std::memory_order_relaxed));
    });
    timer.start(kProgressMilliseconds);
    // Started last, when the board, painter, job and progress window are all in place.
    thread = std::thread([this, &owner] {
      handedOver = job_(*board, *painter, progress);
      // The rest is the window's: on its own thread once it gets there.
      QMetaObject::invokeMethod(&owner, [&owner] { owner.EndPrint(); }, Qt::QueuedConnection);
    });
  }
  // After a normal end EndPrint has already joined the thread, and only the cleanup is left.
  // Otherwise this blocks until the job returns; destroying a thread that is still joinable would
  // end the program.
  ~Running() {
    progress.CancelRequested = true;
    if (thread.joinable()) thread.join();
    timer.stop();
    delete window;
  }
  // The thread and the connections hold this object's address, so it must not be copied.
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

  std::unique_ptr<melnoka::ProgramState> board;
  std::unique_ptr<melnoka::PagePainter> painter;
  // Shared by both threads: the job counts grids in it, and the window's side sets the cancel
  // request.
  melnoka::PrintProgress progress;
  bool handedOver = false;  // the thread's answer, read once it has ended
  QProgressDialog* window = nullptr;
  QTimer timer;
  std::thread thread;

 private:
  // Declared after thread, which is harmless only because the thread starts in the constructor's
  // body and is joined in the destructor's body, while every member exists.
  Job job_;
};

PrintDialog::PrintDialog(melnoka::ProgramState& s, PrinterChoice& printers, QWidget* parent)
    : QDialog(parent), s_(s), printers_(printers) {
  setWindowTitle(tr("Print Puzzles From File"));
  setModal(true);

  whatFrame = new QGroupBox(tr("Print What"), this);
  whatFrame->setToolTip(tr("Print puzzles or solutions from file"));
  whatButtons[0] = new QRadioButton(tr("Puzzles"), whatFrame);
  whatButtons[1] = new QRadioButton(tr("Solutions"), whatFrame);
  whatButtons[0]->setChecked(true);
  {
    auto* column = new QVBoxLayout(whatFrame);
    for (auto* o : whatButtons) column->addWidget(o);
    column->addStretch(1);
  }

  perPageFrame = new QGroupBox(tr("Grids per Page"), this);
  perPageFrame->setToolTip(tr("Grids per page"));
  {
    auto* grid = new QGridLayout(perPageFrame);
    for (int i = 0; i < 6; ++i) {
      perPageButtons[i] = new QRadioButton(QString::number(kPerPage[i]), perPageFrame);
      grid->addWidget(perPageButtons[i], i / 3, i % 3);
    }
    perPageButtons[0]->setChecked(true);
  }

  printerFrame = new QGroupBox(tr("Printer"), this);
  printerFrame->setToolTip(tr("Select a printer for output"));
  printerChooser = new QComboBox(printerFrame);
  printerChooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  (new QHBoxLayout(printerFrame))->addWidget(printerChooser);

  fileFrame = new QGroupBox(tr("Puzzles File"), this);
  fileFrame->setToolTip(tr("Puzzles to be printed are stored in this file"));
  fileBox = new QLineEdit(fileFrame);
  fileBox->setMinimumWidth(fileBox->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  filePicker = new FNDialog(fileFrame);
  filePicker->setFixedSize(fileBox->sizeHint().height() + 6, fileBox->sizeHint().height());
  {
    auto* row = new QHBoxLayout(fileFrame);
    row->addWidget(fileBox, 1);
    row->addWidget(filePicker);
  }

  rangeFrame = new QGroupBox(tr("Puzzles Numbers to Print"), this);
  rangeFrame->setToolTip(tr("Specify start and end puzzle numbers"));
  fromLabel = new QLabel(tr("From"), rangeFrame);
  fromLabel->setTextFormat(Qt::PlainText);
  fromBox = new QLineEdit(QStringLiteral("1"), rangeFrame);
  toLabel = new QLabel(tr("To"), rangeFrame);
  toLabel->setTextFormat(Qt::PlainText);
  toBox = new QLineEdit(QStringLiteral("1"), rangeFrame);
  for (QLineEdit* box : {fromBox, toBox}) TakeDigitsOnly(box);
  // Room for seven digits and 14 pixels for the frame and margins.
  for (QLineEdit* box : {fromBox, toBox})
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 14);
  {
    auto* row = new QHBoxLayout(rangeFrame);
    row->addWidget(fromLabel);
    row->addWidget(fromBox);
    row->addSpacing(12);
    row->addWidget(toLabel);
    row->addWidget(toBox);
    row->addStretch(1);
  }

  printButton = new QPushButton(tr("Print"), this);
  printButton->setToolTip(tr("Print puzzles and exit"));
  printButton->setDefault(true);
  cancelButton = new QPushButton(tr("Cancel"), this);
  cancelButton->setToolTip(tr("Take no action and exit"));
  // An auto-default button becomes the default while it has the focus; without that, Enter keeps
  // meaning Print.
  cancelButton->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(fileFrame, 0, 0, 1, 3);
  grid->addWidget(rangeFrame, 1, 0, 1, 3);
  grid->addWidget(whatFrame, 2, 0);
  grid->addWidget(perPageFrame, 2, 1, 1, 2);
  grid->addWidget(printerFrame, 3, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(printButton);
  buttons->addWidget(cancelButton);
  grid->addLayout(buttons, 4, 0, 1, 3);
  // The dialog keeps to its size hint: the user cannot resize it, and it follows the width of the
  // printer list.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  connect(printButton, &QPushButton::clicked, this, &PrintDialog::Print);
  connect(cancelButton, &QPushButton::clicked, this, &PrintDialog::Cancel);
  connect(filePicker, &FNDialog::MouseUp, this, &PrintDialog::PickFile);
  // A mouse click is served by MouseUp above, so only keyboard clicks are passed on here;
  // otherwise one mouse click could open the picker twice.
  connect(filePicker, &FNDialog::Click, this, [this] {
    if (filePicker->LastClickFromKeyboard()) PickFile(1, 0, 0, 0);
  });
  Load();
}

void PrintDialog::Load() {
  printerChooser->clear();
  printerChooser->addItems(printers_.DeviceNames());
  fileBox->setText(FromBytes(s_.PuzzleFile));
  fileBox->setToolTip(PlainToolTip(fileBox->text()));
  toBox->setText(QString::number(melnoka::CountPositions(s_, s_.PuzzleFile)));  // every record position
  // findText gives -1 when the current printer is not in the list; the box then shows no choice,
  // and Print leaves the printer as it is.
  printerChooser->setCurrentIndex(printerChooser->findText(printers_.CurrentName(), Qt::MatchExactly));
}

// accepted_ is cleared first and set only by Print, so Escape or the close box counts as
// cancelled. range is left untouched unless the answer is true.
bool PrintDialog::Ask(melnoka::PrintRange& range) {
  accepted_ = false;
  // The list follows printers added or removed since the dialog was last shown.
  const QStringList names = printers_.DeviceNames();
  QStringList have;
  for (int i = 0; i < printerChooser->count(); ++i) have << printerChooser->itemText(i);
  // Refilled only when the names or their order differ. Clearing loses the selection, so it is set
  // again below in either case.
  if (names != have) {
    printerChooser->clear();
    printerChooser->addItems(names);
  }
  printerChooser->setCurrentIndex(printerChooser->findText(printers_.CurrentName(), Qt::MatchExactly));
  exec();
  if (accepted_) range = range_;
  return accepted_;
}

void PrintDialog::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor field = ToQColor(s_.SchemeColours[5]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QWidget* w : std::initializer_list<QWidget*>{rangeFrame, whatFrame, perPageFrame, printerFrame, fileFrame, fromLabel, toLabel})
    PaintWidget(w, back, PaintAs::Surface);
  for (QRadioButton* o : perPageButtons) PaintWidget(o, back, PaintAs::Surface);
  for (QRadioButton* o : whatButtons) PaintWidget(o, back, PaintAs::Surface);
  for (QLineEdit* box : {fromBox, toBox, fileBox}) PaintWidget(box, field, PaintAs::Field);
  PaintWidget(printerChooser, field, PaintAs::Button);
  for (QPushButton* b : {printButton, cancelButton}) PaintWidget(b, button, PaintAs::Button);
  filePicker->setBackColor(button);
  PaintWidget(filePicker->pushButton, button, PaintAs::Button);
}

void PrintDialog::changeEvent(QEvent* event) {
  // The event comes on losing activation too; the test keeps the repainting to the gaining side.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

// Only the file and the end number are set afresh; the start number and the radio buttons keep
// what was last chosen.
void PrintDialog::showEvent(QShowEvent* event) {
  // The current puzzle file and its count each time the dialog comes up. (Not on every
  // activation: that would undo a file just chosen with the picker.)
  fileBox->setText(FromBytes(s_.PuzzleFile));
  fileBox->setToolTip(PlainToolTip(fileBox->text()));
  toBox->setText(QString::number(melnoka::CountPositions(s_, s_.PuzzleFile)));  // every record position
  ApplyScheme();
  QDialog::showEvent(event);
}

void PrintDialog::PickFile(int, int, double, double) {
  // The working directory belongs to the whole process, so it is put back in case the picker moves
  // it. With the error code nothing is thrown; if it cannot be read, before is empty and the
  // restore is skipped.
  std::error_code ec;
  const std::filesystem::path before = std::filesystem::current_path(ec);
  filePicker->setTitle(QStringLiteral("Select Puzzle File to Print"));
  filePicker->setFileTypes(QStringLiteral("*.fut;*.txt;*.dat"));
  filePicker->setFileTypesName(QCoreApplication::translate("Files", "Melnoka Files"));
  filePicker->setDefaultDir(FromBytes(s_.AppPath));
  const QString chosen = filePicker->GetFileName(QStringLiteral("OPEN"));
  if (!before.empty()) std::filesystem::current_path(before, ec);
  if (chosen.isEmpty()) return;
  const std::string name = ToBytes(chosen);
  const std::int32_t count = melnoka::CountPositions(s_, name);
  // The file is taken only if it has puzzles: 120 of them set the end number to 120 and leave the
  // start as typed. Otherwise both fields keep their earlier values.
  if (count > 0) {
    fileBox->setText(chosen);
    fileBox->setToolTip(PlainToolTip(chosen));
    toBox->setText(QString::number(count));
  } else {
    s_.port().MessageOk(melnoka::NoPuzzlesText(name));
  }
}

// The loop skips index 0 because its value, 1, is also the fallback. With the button at index 2
// checked the result is 4.
int PrintDialog::PerPage() const {
  for (int i = 1; i < 6; ++i)
    if (perPageButtons[i]->isChecked()) return kPerPage[i];
  return 1;
}

void PrintDialog::Print() {
  if (printerChooser->currentIndex() >= 0) printers_.Select(printerChooser->currentText());
  const int perPage = PerPage();
  // The orientation follows from the layout and must be set before PrintFromFile opens the
  // printer, which happens once Ask has returned.
  printers_.SetOrientation(melnoka::LayoutFor(perPage).Orientation);
  melnoka::PrintDialogFields fields;
  fields.File = ToBytes(fileBox->text());
  fields.From = fromBox->text().toStdString();
  fields.To = toBox->text().toStdString();
  fields.Solutions = whatButtons[1]->isChecked();
  fields.PerPage = perPage;
  melnoka::PrintRange range;
  // On a failed check the dialog stays open for a correction, and range_ keeps its old value.
  if (!melnoka::CheckPrintRange(s_, fields, range)) return;
  range_ = range;
  // Set before hiding, because hiding the dialog already ends the exec() that Ask waits in.
  accepted_ = true;
  hide();
  QDialog::accept();
}

void PrintDialog::Cancel() {
  accepted_ = false;
  hide();
  QDialog::reject();
}

// Dropping running_ stops and joins the worker. EndPrint will not run any more, since Qt discards
// queued calls to a destroyed object, so the busy pointer is turned off here; nothing is reported
// and PrintEnded is not sent.
PrintDialog::~PrintDialog() {
  if (!running_) return;
  running_.reset();
  melnoka::BusyPointer(s_, false);
}

QWidget* PrintDialog::ProgressWindow() const { return running_ ? running_->window : nullptr; }

void PrintDialog::StartPrint(std::unique_ptr<QtPagePainter> p, const melnoka::PrintRange& range) {
  // A null painter means that no document was opened; leaving before BusyPointer keeps the pointer
  // normal.
  if (running_ || !p) return;
  melnoka::BusyPointer(s_, true);
  // Both ends count: 5 to 12 makes 8 grids. A reversed range gives 0, which Running raises to 1
  // for its bar.
  const int grids = range.Last >= range.First ? range.Last - range.First + 1 : 0;
  running_ = std::make_unique<Running>(
      *this, melnoka::PrintBoard(s_), std::move(p), windowTitle(),
      tr("Printing puzzles %1 to %2").arg(range.First).arg(range.Last), grids,
      [range](melnoka::ProgramState& board, melnoka::PagePainter& painter, melnoka::PrintProgress& progress) {
        // range is captured by value because the job outlives the caller's variable. The board is
        // made before the thread starts, still on the window's thread.
        return melnoka::PrintRangeDocument(board, painter, range, &progress);
      });
}

void PrintDialog::StartCurrentPrint(std::unique_ptr<melnoka::PagePainter> p) {
  if (running_ || !p) return;
  melnoka::BusyPointer(s_, true);
  running_ = std::make_unique<Running>(
      *this, melnoka::CurrentPuzzleBoard(s_), std::move(p), parentWidget() ? parentWidget()->windowTitle() : windowTitle(),
      tr("Printing the current puzzle"), 1,
      [](melnoka::ProgramState& board, melnoka::PagePainter& painter, melnoka::PrintProgress&) {
        return melnoka::PrintCurrentDocument(board, painter);
      });
}

void PrintDialog::EndPrint() {
  if (!running_) return;
  // The worker queued this call as its last step, so the wait is short. The join also makes its
  // write to handedOver visible here.
  running_->thread.join();
  // running_ is emptied before the report, so Printing() is already false when PrintEnded is sent.
  // The local pointer keeps the painter alive for ReportPrint and frees everything on return.
  const std::unique_ptr<Running> done = std::move(running_);
  done->timer.stop();
  done->window->hide();
  melnoka::BusyPointer(s_, false);
  melnoka::ReportPrint(s_, *done->painter, done->handedOver);
  emit PrintEnded();
}

namespace {

// While a print runs, its progress window comes up in place of another print: true then.
bool ShowsARunningPrint(const PrintDialog& dialog) {
  QWidget* progress = dialog.ProgressWindow();
  if (!progress) return false;
  // Shows the window even if its minimum duration has not passed yet.
  progress->show();
  progress->raise();
  progress->activateWindow();
  return true;
}

}  // namespace

void PrintFromFile(melnoka::ProgramState& s, PrintDialog& dialog, PrinterChoice& printers) {
  if (ShowsARunningPrint(dialog)) return;
  melnoka::PrintRange range;
  if (!dialog.Ask(range)) return;
  // Opened only now, after Print has set the printer and orientation. If no painter comes back,
  // StartPrint does nothing.
  dialog.StartPrint(printers.Open(s, range.File), range);
}

void PrintCurrent(melnoka::ProgramState& s, PrintDialog& dialog, PrinterChoice& printers) {
  if (ShowsARunningPrint(dialog)) return;
  // The opening is passed as a function, so a document is opened only if AskForCurrentPrint calls
  // for it.
  dialog.StartCurrentPrint(melnoka::AskForCurrentPrint(
      s, [&]() -> std::unique_ptr<melnoka::PagePainter> { return printers.Open(s, s.PuzzleFile); }));
}

}  // namespace melnoka::ui
