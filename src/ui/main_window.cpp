#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QMouseEvent>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <utility>

#include "controls/about_window.h"
#include "controls/box_control.h"
#include "controls/help_window.h"
#include "controls/program_settings.h"
#include "draw/twips.h"
#include "edit/cell_edit.h"
#include "edit/progress.h"
#include "edit/statistics.h"
#include "core/colours.h"
#include "core/text_value.h"
#include "edit/scheme_chooser.h"
#include "puzzlefile/file_commands.h"
#include "puzzlefile/navigation.h"
#include "puzzlefile/startup.h"
#include "solver/commands.h"
#include "ui/creation_dialog.h"
#include "draw/bitmap_export.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"
#include "ui/board_view.h"
#include "ui/digit_pad.h"
#include "ui/qt_port.h"
#include "draw/qt_text.h"
#include "ui/form_geometry.h"

namespace melnoka::ui {

namespace {

using namespace form;

QColor Rgb(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// A background from the scheme with a text colour that stays readable on it.
void Paint(QWidget* w, const QColor& back) {
  QPalette p = w->palette();
  const double lum = 0.299 * back.redF() + 0.587 * back.greenF() + 0.114 * back.blueF();
  const QColor text = lum < 0.45 ? QColor(240, 240, 240) : QColor(0, 0, 0);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
  p.setColor(QPalette::Disabled, QPalette::WindowText, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QString Shown(const std::string& text) {
  QString t = ToQt(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

void SetTextIfChanged(QLabel* l, const QString& t) {
  if (l->text() != t) l->setText(t);
}

void SetTextIfChanged(QLineEdit* e, const QString& t) {
  if (e->text() != t) e->setText(t);
}

}  // namespace

MainWindow::MainWindow(UserPort* dialogue, QWidget* parent)
    : QMainWindow(parent), s_(std::make_unique<ProgramState>()) {
  port_ = std::make_unique<QtPort>(*s_, this, [this] { SyncFromModel(); }, dialogue);
  s_->Port = port_.get();
  onQuit = [] { QCoreApplication::quit(); };
  popup = [](QMenu* menu, const QPoint& pos) { return menu->exec(pos); };
  setWindowTitle(QString::fromStdString(port_->notices.caption));
  BuildComponents();
  // The labels show titles, file names and counts: as they stand, never taken for markup.
  for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  BuildMenus();
  BindCommands();
  BuildShortcuts();
  BuildSession();
  // The window starts at the size of the twip layout and may be made larger: the whole form
  // then scales with it.
  desktopPalette_ = qApp->palette();
  // It is wide enough for every menu of the bar, whatever their language.
  const QSize start(std::max(sizeHint().width(), menuBar()->sizeHint().width()), sizeHint().height());
  setMinimumSize(start);
  resize(DefaultSize().expandedTo(start));
  // Where the window was left the last time, and at that size.
  restoreGeometry(ProgramSettings().value(QStringLiteral("window/geometry")).toByteArray());
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // The desktop's look goes back to the program's other windows.
  if (darkened_) qApp->setPalette(desktopPalette_);
  // The dialogs hold the program state: they go before it does.
  delete creationDialog_;
  creationDialog_ = nullptr;
  delete printDialog_;
  printDialog_ = nullptr;
  delete singleDialog_;
  singleDialog_ = nullptr;
  delete overview_;
  overview_ = nullptr;
  delete helpWindow_;
  s_->Port = &NullPort();
}

void MainWindow::BuildComponents() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("central"));
  central->installEventFilter(this);
  setCentralWidget(central);

  boardView = new BoardView(*s_, kBoardTop, central);
  boardView->setObjectName(QStringLiteral("boardView"));
  connect(boardView, &BoardView::CellRightPressed, this, &MainWindow::OpenCellMenu);
  connect(boardView, &BoardView::CellMouseMoved, this, [this](int i) {
    if (inCommand_ && !s_->PausedSolveRunning) return;
    DescribeCell(*s_, i);
    SyncFromModel();
  });
  connect(boardView, &BoardView::BackgroundReleased, this, &MainWindow::Resume);

  digitPad = new DigitPad(central);
  connect(digitPad, &DigitPad::DigitChosen, this, &MainWindow::PadDigit);
  connect(digitPad, &DigitPad::EraseChosen, this, &MainWindow::PadErase);

  // The navigation bar, left to right: First (element 1), Previous (0), Random (4), Next (2),
  // Last (3). Each face shows what its button does; during a demonstration the same buttons
  // set the pause, as the demonstration's hint names them.
  const char* tips[5] = {QT_TR_NOOP("Previous puzzle"), QT_TR_NOOP("First puzzle"), QT_TR_NOOP("Next puzzle"),
                         QT_TR_NOOP("Last puzzle"), QT_TR_NOOP("Random puzzle")};
  const char* icons[5] = {"previous", "first", "next", "last", "random"};
  const char* faces[5] = {"<", "|<", ">", ">|", "?"};
  auto makeButton = [&](const char* name, const char* tip, const char* icon, const char* face, int width) {
    auto* b = new FormSized<BoxControl>(QSize(width, kBarHeight), central);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTipText(tr(tip));
    b->setCaption(QString::fromLatin1(face));
    b->setProperty("iconName", QString::fromLatin1(icon));
    // Reached by Tab too, and pressed there by the space bar or Enter as by the mouse.
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &BoxControl::KeyDown, b, [b](int keyCode, int shift) {
      if ((keyCode == 32 || keyCode == 13) && shift == 0) emit b->MouseUp(1, 0, 0, 0);
    });
    return b;
  };
  for (int i = 0; i < 5; ++i) {
    navigationButtons[i] = makeButton("navigationButtons", tips[i], icons[i], faces[i], 390);
    navigationButtons[i]->setProperty("Index", i);
    connect(navigationButtons[i], &BoxControl::MouseUp, this, [this, i](int, int, double, double) {
      // The buttons also set the pause of a running demonstration, so they act during one.
      if (inCommand_ && !s_->PausedSolveRunning) return;
      if (ending_) return;
      if (s_->PausedSolveRunning) {
        OnNavigationButton(*s_, i);
        SyncFromModel();
      } else {
        RunCommand([this, i] { OnNavigationButton(*s_, i); });
      }
    });
  }
  schemeConfirmButton = makeButton("schemeConfirmButton", QT_TR_NOOP("Set the selected color scheme and close this option"), "confirm", "OK", 360);
  connect(schemeConfirmButton, &BoxControl::MouseUp, this, [this](int, int, double, double) {
    RunCommand([this] { schemeChooserOpen_ = false; });
  });
  // It shows with the chooser.
  schemeConfirmButton->hide();
  undoButton = makeButton("undoButton", QT_TR_NOOP("Undo"), "undo", "U", 360);
  connect(undoButton, &BoxControl::MouseUp, this, [this](int, int, double, double) { Undo(); });
  cancelButton = makeButton("cancelButton", QT_TR_NOOP("Cancel"), "cancel", "X", 360);
  // Cancel acts in the middle of a running command: that is what it is for.
  connect(cancelButton, &BoxControl::MouseUp, this, [this](int, int, double, double) { Cancel(); });

  // The caption keeps the gaps to the buttons before it and to its box in its margins, so
  // they go with it while the scheme chooser stands in its place.
  puzzleNumberCaption = new FormSized<QLabel>(QSize(84 + 750 + 45, 255), tr("Puzzle#"), central);
  puzzleNumberCaption->setObjectName(QStringLiteral("puzzleNumberCaption"));
  puzzleNumberCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* box = new FormSized<QLineEdit>(QSize(1020, 320), central);
  // Room for the longest position in any font.
  box->setWidthFrom([box] {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 2 * (frame + 2);
  });
  puzzleNumberBox = box;
  puzzleNumberBox->setObjectName(QStringLiteral("puzzleNumberBox"));
  puzzleNumberBox->setAccessibleName(tr("Puzzle#"));
  puzzleNumberCaption->setBuddy(puzzleNumberBox);
  connect(puzzleNumberBox, &QLineEdit::returnPressed, this, [this] {
    RunCommand([this] { OnPuzzleNumberKey(*s_, 13, ShownPosition()); });
  });

  auto* count = new FormSized<QLabel>(QSize(1341, 315), tr("of"), central);
  count->setLeastWidth(300);
  countLabel = count;
  countLabel->setObjectName(QStringLiteral("countLabel"));
  countLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto* chooser = new FormSized<QComboBox>(QSize(2880, 320), central);
  chooser->setLeastWidth(1500);
  // The chooser and its OK button take the place of the position, and Undo and Cancel stay
  // where they are.
  chooser->setWidthFrom([this] {
    return puzzleNumberCaption->sizeHint().width() + puzzleNumberBox->sizeHint().width() +
           countLabel->sizeHint().width() - schemeConfirmButton->sizeHint().width();
  });
  schemeChooser = chooser;
  schemeChooser->setObjectName(QStringLiteral("schemeChooser"));
  schemeChooser->hide();
  connect(schemeChooser, &QComboBox::activated, this, [this](int index) {
    const std::string entry = FromQt(schemeChooser->itemText(index));
    RunCommand([this, entry] {
      ChooseScheme(*s_, entry);
      schemeChoice_ = entry;
      KeepOptions();
    });
  });

  auto* title = new FormSized<QLineEdit>(QSize(2790, kTitleHeight), central);
  title->setLeastWidth(1500);
  titleBox = title;
  titleBox->setObjectName(QStringLiteral("titleBox"));
  connect(titleBox, &QLineEdit::textEdited, this, [this](const QString& t) { s_->Board.title = FromQt(t); });
  BuildRatingLine(central);

  const char* infoTips[3] = {QT_TR_NOOP("Grid Size"), QT_TR_NOOP("No of Constraints"), QT_TR_NOOP("No of Clues")};
  for (int i = 0; i < 3; ++i) {
    PuzInfo[i] = new FormSized<QLabel>(QSize(380, kTitleHeight), central);
    PuzInfo[i]->setObjectName(QStringLiteral("PuzInfo"));
    PuzInfo[i]->setProperty("Index", i);
    PuzInfo[i]->setAlignment(Qt::AlignCenter);
    PuzInfo[i]->setToolTip(tr(infoTips[i]));
    QFont f = PuzInfo[i]->font();
    f.setBold(true);
    PuzInfo[i]->setFont(f);
    PuzInfo[i]->setFrameShape(QFrame::Panel);
    PuzInfo[i]->setFrameShadow(QFrame::Sunken);
  }

  statusLine = new QLabel(central);
  statusLine->setObjectName(QStringLiteral("statusLine"));
  statusLine->setAlignment(Qt::AlignCenter);
  statusLine->setWordWrap(true);
  statusLine->setAutoFillBackground(true);
  // As wide as its row whatever its text: the text is fitted to the line, not the line to it.
  statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  busyOverlay = new QFrame(central);
  busyOverlay->setObjectName(QStringLiteral("busyOverlay"));
  busyOverlay->setFrameShape(QFrame::StyledPanel);
  busyOverlay->setAutoFillBackground(true);
  busyLabel = new QLabel(busyOverlay);
  busyLabel->setObjectName(QStringLiteral("busyLabel"));
  busyLabel->setAlignment(Qt::AlignCenter);
  busyLabel->setWordWrap(true);
  QFont bf = busyLabel->font();
  bf.setPointSizeF(bf.pointSizeF() * 1.3);
  bf.setBold(true);
  busyLabel->setFont(bf);
  busyOverlay->hide();
  busyOverlay->raise();

  // The play clock sits at the right end of the status line.
  playClock = new QLabel(central);
  playClock->setObjectName(QStringLiteral("playClock"));
  playClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  BuildLayout(central);
  clockTimer = new QTimer(this);
  clockTimer->setObjectName(QStringLiteral("clockTimer"));
  clockTimer->setInterval(500);
  connect(clockTimer, &QTimer::timeout, this, [this] { ShowPlayClock(); });
  clockTimer->start();
  conflictTimer = new QTimer(this);
  conflictTimer->setObjectName(QStringLiteral("conflictTimer"));
  conflictTimer->setSingleShot(true);
  conflictTimer->setInterval(1000);
  connect(conflictTimer, &QTimer::timeout, this, [this] {
    s_->ConflictMarks.clear();
    SyncFromModel();
  });
  // Tab goes round the board, the navigation bar from left to right, the position box, the
  // other buttons and the title.
  QWidget* order[] = {boardView,         navigationButtons[1], navigationButtons[0], navigationButtons[4],
                      navigationButtons[2], navigationButtons[3], puzzleNumberBox,    schemeChooser,
                      schemeConfirmButton, undoButton,           cancelButton,         titleBox};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  pauseTimer = new QTimer(this);
  pauseTimer->setObjectName(QStringLiteral("pauseTimer"));
  pauseTimer->setSingleShot(true);
  connect(pauseTimer, &QTimer::timeout, this, [this] { Advance(); });
}

bool MainWindow::RunCommand(const std::function<void()>& command) {
  // During a demonstration only its own controls and Cancel act.
  if (ending_ || inCommand_ || Working()) return false;
  RunNow(command);
  return true;
}

void MainWindow::RunNow(const std::function<void()>& command) {
  {
    // The end of a batch runs as a command of its own, and may come while a dialog of
    // another is up: the flag is put back as it was.
    struct InCommand {
      bool& flag;
      bool was;
      explicit InCommand(bool& f) : flag(f), was(f) { flag = true; }
      ~InCommand() { flag = was; }
    } guard(inCommand_);
    const BoardBefore before = BeforeCommand(*s_);
    try {
      command();
      // A board that went keeps its progress; a puzzle shown again gets its own back.
      AfterCommand(*s_, before);
      AfterSession(before);
    } catch (const std::exception& e) {
      // No failure ends the program.
      if (!port_->Closing()) port_->MessageOk(FromQt(tr("Unexpected error: %1").arg(ToQt(e.what()))));
    }
  }
  if (!inCommand_) {
    menuBar()->setEnabled(true);
    // The close box or Exit came during the command: the program ends now that it is over.
    if (ending_) {
      EndNow();
      return;
    }
  }
  SyncFromModel();
}

bool MainWindow::Working() const {
  return demonstration_.Running() || (creationDialog_ && creationDialog_->Running());
}

bool MainWindow::Resume() {
  if (ending_ || !demonstration_.Running()) return false;
  Advance();
  return true;
}

void MainWindow::Advance() {
  if (ending_ || inCommand_ || !demonstration_.Running()) return;
  // Each step waits a whole interval of its own.
  pauseTimer->stop();
  RunNow([this] { demonstration_.Next(*s_); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window is on the screen: start-up runs once it has drawn itself.
  if (startPending_ && watched == windowHandle() && event->type() == QEvent::Expose) {
    QTimer::singleShot(0, this, [this] {
      if (startPending_ && windowHandle() && windowHandle()->isExposed()) RunStartUp();
    });
    return false;
  }
  if (event->type() == QEvent::KeyPress && s_->PausedSolveRunning && !ending_) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_Space && w && w->window() == this && Resume()) return true;
  }
  if (watched == centralWidget() && event->type() == QEvent::MouseButtonRelease) Resume();
  if (watched == centralWidget() && event->type() == QEvent::Resize) Relayout();
  if (watched == centralWidget() && event->type() == QEvent::LayoutRequest) GrowForm();
  if (watched == boardView && event->type() == QEvent::KeyPress && BoardKey(static_cast<QKeyEvent*>(event))) return true;
  if (watched == boardView && event->type() == QEvent::MouseButtonPress && !ending_ && !inCommand_ && !Working()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A left click selects the cell for the keyboard.
    if (mouse->button() == Qt::LeftButton) Select(boardView->CellAt(mouse->position()));
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box ends the program at once, without a question and without saving the
  // configuration; a running command is told to stop and unwinds before the loop ends.
  if (ending_) {
    event->accept();
    return;
  }
  // A batch creation stops only when the person says so; what it made is kept.
  if (creationDialog_ && creationDialog_->Running() && !port_->AskYesNo(MELNOKA_TEXT("Batch", "Stop creating and exit?"))) {
    event->ignore();
    return;
  }
  event->accept();
  ending_ = true;
  port_->BeginClosing();
  s_->CancelRequested = true;
  demonstration_.Abandon();
  if (creationDialog_) creationDialog_->StopRun();
  pauseTimer->stop();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  // A command still on the stack (in a dialog of its own) ends the program as it returns.
  if (!inCommand_) EndNow();
}

void MainWindow::EndProgram() {
  if (!ExitCommand(*s_)) return;
  // A store that cannot be written is said with its reason, and the person may stay.
  if (!SaveProgressAtExit(*s_, progressFile, true)) return;
  progressSaved_ = true;
  // Every other window first, then this one; the program ends once the command is over.
  ending_ = true;
  port_->BeginClosing();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
}

void MainWindow::EndNow() {
  // The unfinished puzzle on the board is kept with the others for the next session.
  KeepProgress(*s_, BeforeCommand(*s_));
  int error = 0;
  // The close box asks nothing and shows nothing more: a failure goes to standard error.
  if (!progressSaved_ && !progressFile.empty() && !WriteProgress(*s_, progressFile, &error))
    std::fprintf(stderr, "melnoka: %s\n", ProgressWriteFailure(progressFile, error).c_str());
  ProgramSettings().setValue(QStringLiteral("window/geometry"), saveGeometry());
  hide();
  if (onQuit) onQuit();
}

std::int32_t MainWindow::ShownPosition() const { return ValWhole(FromQt(puzzleNumberBox->text())); }

WindowColours MainWindow::windowColours() const {
  return port_->notices.coloured ? &port_->notices.colours : nullptr;
}

void MainWindow::ApplyColours() {
  const WindowNotices& told = port_->notices;
  if (!told.coloured) return;
  if (coloursApplied_ && appliedColours_ == told.colours) return;
  appliedColours_ = told.colours;
  coloursApplied_ = true;
  const auto& c = told.colours;
  Paint(centralWidget(), Rgb(c[2]));
  Paint(titleBox, Rgb(c[5]));
  for (auto* b : navigationButtons) b->setPicBack(Rgb(c[3]));
  for (auto* b : {cancelButton, undoButton, schemeConfirmButton}) b->setPicBack(Rgb(c[3]));
  Paint(puzzleNumberBox, Rgb(c[3]));
  Paint(countLabel, Rgb(c[2]));
  Paint(puzzleNumberCaption, Rgb(c[2]));
  Paint(busyLabel, Rgb(c[2]));
  Paint(busyOverlay, Rgb(c[2]));
  Paint(statusLine, Rgb(c[3]));
  for (auto* l : PuzInfo) Paint(l, Rgb(c[5]));
  Paint(ratingLine, Rgb(c[5]));
  Paint(schemeChooser, Rgb(c[5]));
  digitPad->setColours(Rgb(c[3]), Rgb(c[2]));
  ApplyDarkScheme(Rgb(c[2]), Rgb(c[3]), Rgb(c[5]));
  // The clock lies over the status line: its text in the status line's colour, no background.
  QPalette clock = playClock->palette();
  clock.setColor(QPalette::WindowText, statusLine->palette().color(QPalette::WindowText));
  playClock->setPalette(clock);
}

void MainWindow::ShowPlayClock() {
  const bool shown = Action("playClock") && Action("playClock")->isChecked();
  const QString text = shown ? ToQt(PlayClock(*s_)) : QString();
  const bool longer = text.size() > playClock->text().size();
  SetTextIfChanged(playClock, text);
  if (playClock->isHidden() != text.isEmpty()) {
    playClock->setVisible(!text.isEmpty());
    // The status text gives the clock its room, or takes it back.
    FitStatusLine();
  } else if (longer) {
    FitStatusLine();  // an hour more takes more room
  }
  if (!text.isEmpty()) playClock->raise();
}

void MainWindow::SyncFromModel() {
  ProgramState& s = *s_;
  const WindowNotices& told = port_->notices;
  const QString caption = ToQt(told.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  ApplyColours();
  SetTextIfChanged(titleBox, ToQt(s.Board.title));
  // The position box shows what was typed into it until a command sets it.
  if (positionsShown_ != told.positionsSet) {
    positionsShown_ = told.positionsSet;
    SetTextIfChanged(puzzleNumberBox, ToQt(told.position));
  }
  SetTextIfChanged(countLabel, told.count == "of" ? tr("of") : ToQt(told.count));
  for (int i = 0; i < 3; ++i) SetTextIfChanged(PuzInfo[i], ToQt(told.info[i]));
  ShowRating();
  // The label may show the text cut short: the whole of it is its accessible name.
  if (statusLine->accessibleName() != ToQt(told.status)) FitStatusLine();
  SetTextIfChanged(busyLabel, Shown(told.busyText));
  if (busyOverlay->isVisible() != told.busyOverlay) {
    busyOverlay->setVisible(told.busyOverlay);
    if (told.busyOverlay) busyOverlay->raise();
  }
  // The scheme chooser and its button stand in place of the position box while it is open.
  puzzleNumberCaption->setVisible(!schemeChooserOpen_);
  puzzleNumberBox->setVisible(!schemeChooserOpen_);
  countLabel->setVisible(!schemeChooserOpen_);
  schemeConfirmButton->setVisible(schemeChooserOpen_);

  // The scheme chooser: its entries and its text.
  QStringList names;
  for (const auto& n : schemeNames_) names << ToQt(n);
  QStringList have;
  for (int i = 0; i < schemeChooser->count(); ++i) have << schemeChooser->itemText(i);
  schemeChooser->blockSignals(true);
  if (names != have) {
    schemeChooser->clear();
    schemeChooser->addItems(names);
  }
  const QString choice = ToQt(schemeChoice_);
  const int at = schemeChooser->findText(choice);
  if (schemeChooser->currentIndex() != at) schemeChooser->setCurrentIndex(at);
  if (at < 0 && schemeChooser->placeholderText() != choice) schemeChooser->setPlaceholderText(choice);
  schemeChooser->blockSignals(false);
  schemeChooser->setVisible(schemeChooserOpen_);

  for (int d = 1; d <= 9; ++d)
    if (QAction* a = Action("numberEntry(" + std::to_string(d) + ")")) a->setVisible(d <= s.GridSize);
  if (QAction* a = Action("editPuzzle")) a->setChecked(s.EditingPuzzle);
  if (QAction* a = Action("redo")) a->setEnabled(!s.Edits.redo.empty());
  if (QAction* a = Action("fullScreen")) a->setChecked(isFullScreen());
  digitPad->setDigits(s.GridSize);
  // What Check found wrong stays marked until the board changes.
  if (s.WrongMarks != drawnWrong_) {
    drawnWrong_ = s.WrongMarks;
    boardView->update();
  }
  ShowPlayClock();
  // What a refused digit conflicts with is marked for a moment.
  if (s.ConflictMarks != drawnConflicts_) {
    drawnConflicts_ = s.ConflictMarks;
    if (!drawnConflicts_.empty()) conflictTimer->start();
    boardView->update();
  }
  std::array<CellOwner, kCellSlots> owners{};
  for (int i = 0; i <= s.LastCell && i < kCellSlots; ++i) owners[i] = OwnerOf(s, i);

  // The pause timer runs while the demonstration shows a step. A puzzle read in its middle
  // has ended it.
  if (demonstration_.Running() && !s.PausedSolveRunning) demonstration_.Abandon();
  const bool run = demonstration_.TimerWanted() && !ending_;
  if (!run && pauseTimer->isActive()) pauseTimer->stop();
  if (run && !pauseTimer->isActive()) pauseTimer->start(std::max(1, s.PauseIntervalMs));

  // A new board (read, made or set up) has the keyboard, on its top-left number cell.
  if (drawnBoards_ != s.BoardSerial) {
    drawnBoards_ = s.BoardSerial;
    SelectFirstCell();
  }

  // While a command runs only Cancel and the demonstration's controls are meant to act.
  const bool running = inCommand_ || Working();
  if (running == menuBar()->isEnabled()) menuBar()->setEnabled(!running);
  // The pad puts numbers on the board: not while a command or a demonstration has it.
  const bool padOn = !running && !s.PausedSolveRunning;
  if (digitPad->isEnabled() != padOn) digitPad->setEnabled(padOn);
  boardView->setColours(windowColours());
  // The board is repainted only when something it shows has changed, so a paced wait
  // really sleeps.
  std::vector<PlaceLook> looks;
  looks.reserve(static_cast<std::size_t>(s.LastCell) + 1);
  for (int i = 0; i <= s.LastCell && i < kCellSlots; ++i) looks.push_back(LookOf(s, i));
  if (!boardDrawn_ || looks != drawnLooks_ || drawnLastCell_ != s.LastCell || drawnColours_ != told.colours ||
      drawnOwners_ != owners) {
    drawnLooks_ = std::move(looks);
    drawnOwners_ = owners;
    drawnLastCell_ = s.LastCell;
    drawnColours_ = told.colours;
    boardDrawn_ = true;
    boardView->update();
    boardView->AnnounceChanges();
  }
}

void MainWindow::Start(const std::string& appPath, const QString& dataDir) {
  dataDir_ = dataDir;
  for (BoxControl* b : {navigationButtons[0], navigationButtons[1], navigationButtons[2], navigationButtons[3], navigationButtons[4], schemeConfirmButton, undoButton, cancelButton}) {
    const QString file =
        QDir(dataDir_).filePath(QStringLiteral("icons/%1.svg").arg(b->property("iconName").toString()));
    if (QFileInfo::exists(file)) {
      b->setCaption(QString());
      // At the size the form is drawn at now; a later change of scale sets it again.
      const int icon = static_cast<int>(std::lround(16 * scale_));
      b->setPicture(QIcon(file), QSize(icon, icon));
      // The navigation and undo icons are drawn in one colour and take the caption colour of
      // the face; Cancel and the confirmation keep their red and green.
      b->setMonochromePicture(b != schemeConfirmButton && b != cancelButton);
    }
  }
  ProgramState& s = *s_;
  s.AppPath = appPath;
  CopyShippedFiles(dataDir, appPath);
  if (progressFile.empty()) progressFile = DefaultProgressFile();
  if (statisticsFile.empty()) statisticsFile = DefaultStatisticsFile();
  // A shown window is first placed and mapped by the window manager, so the messages of
  // start-up open over it and stay above it: start-up waits until the window is on the
  // screen and has drawn itself, or at most two seconds.
  if (isVisible() && windowHandle() && !windowHandle()->isExposed()) {
    startPending_ = true;
    windowHandle()->installEventFilter(this);
    QTimer::singleShot(2000, this, [this] {
      if (startPending_) RunStartUp();
    });
    return;
  }
  RunStartUp();
}

void MainWindow::RunStartUp() {
  startPending_ = false;
  if (windowHandle()) windowHandle()->removeEventFilter(this);
  ProgramState& s = *s_;
  RunCommand([this, &s] {
    ReadProgress(s, progressFile);
    ReadStatistics(s, statisticsFile);
    StartUp(s);
    SchemeEntries entries = SchemeChooserEntries(s);
    schemeNames_ = std::move(entries.names);
    schemeChoice_ = std::move(entries.choice);
    // What the look at the window settings file found, at the window's first read of them.
    const std::string settingsNotice = ProgramSettings::TakeNotice();
    if (!settingsNotice.empty()) s.port().MessageOk(settingsNotice);
  });
  SyncFromModel();
  if (!fileAfterStart_.empty()) OpenFile(std::exchange(fileAfterStart_, std::string()));
}

void MainWindow::OpenFile(const std::string& file) {
  if (startPending_) {
    fileAfterStart_ = file;
    return;
  }
  ProgramState& s = *s_;
  RunCommand([&s, &file] { LoadNamedFile(s, file); });
}
}  // namespace melnoka::ui
