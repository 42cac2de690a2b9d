#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QElapsedTimer>
#include <cmath>
#include <exception>

#include "controls/about_window.h"
#include "controls/box_control.h"
#include "controls/help_window.h"
#include "controls/twips.h"
#include "core/board.h"
#include "core/config.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "edit/cell_edit.h"
#include "edit/scheme_chooser.h"
#include "edit/undo.h"
#include "export/sheet_export.h"
#include "export/text_export.h"
#include "puzzlefile/file_commands.h"
#include "puzzlefile/navigation.h"
#include "puzzlefile/startup.h"
#include "creator/generator.h"
#include "solver/commands.h"
#include "export/print_commands.h"
#include "ui/creation_dialog.h"
#include "ui/bitmap_export.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"
#include "ui/board_view.h"
#include "ui/menu_table.h"
#include "ui/qt_port.h"
#include "ui/qt_text.h"
#include "ui/sort_form.h"

#ifndef MELNOKA_SOURCE_DATA_DIR
#define MELNOKA_SOURCE_DATA_DIR ""
#endif

namespace melnoka::ui {

namespace {

// The board view starts just above the frame around the board.
constexpr int kBoardTop = 840;
constexpr int kClientWidth = 6250 - 120;   // the start window less its side borders
constexpr int kClientHeight = 7880 - 705;  // less the caption bar, the menu bar and the borders

// The status line: one line under the board, or two when its text needs them (it then
// reaches up into the space below the largest board).
constexpr int kStatusLeft = 24, kStatusTop = 6792, kStatusWidth = 6108, kStatusHeight = 264;
constexpr int kStatusTwoLinesTop = 6700, kStatusTwoLinesHeight = 450;

// Pixels at a scale, with both edges rounded so neighbours meet without gaps.
QRect Scaled(int left, int top, int width, int height, double scale, QPoint offset = {}) {
  const double k = scale / kTwipsPerPixel;
  const int x0 = static_cast<int>(std::lround(left * k)), y0 = static_cast<int>(std::lround(top * k));
  const int x1 = static_cast<int>(std::lround((left + width) * k));
  const int y1 = static_cast<int>(std::lround((top + height) * k));
  return QRect(offset.x() + x0, offset.y() + y0, x1 - x0, y1 - y0);
}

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

bool SameLabels(const std::array<Label, kCellSlots>& a, const std::array<Label, kCellSlots>& b) {
  for (int i = 0; i < kCellSlots; ++i) {
    const Label& x = a[i];
    const Label& y = b[i];
    if (x.Caption != y.Caption || x.FontBold != y.FontBold || x.FontSize != y.FontSize || x.BackColor != y.BackColor ||
        x.ForeColor != y.ForeColor || x.Visible != y.Visible || x.BackStyle != y.BackStyle ||
        x.BorderStyle != y.BorderStyle || x.Appearance != y.Appearance || x.Alignment != y.Alignment ||
        x.Left != y.Left || x.Top != y.Top || x.Width != y.Width || x.Height != y.Height)
      return false;
  }
  return true;
}

void SetTextIfChanged(QLabel* l, const QString& t) {
  if (l->text() != t) l->setText(t);
}

void SetTextIfChanged(QLineEdit* e, const QString& t) {
  if (e->text() != t) e->setText(t);
}

}  // namespace

QString ShippedDataDir() {
  const QByteArray env = qgetenv("MELNOKA_DATA_DIR");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  const QString installed = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/melnoka");
  if (QFileInfo(installed + "/all.col").exists()) return QDir::cleanPath(installed);
  return QString::fromUtf8(MELNOKA_SOURCE_DATA_DIR);
}

void CopyShippedFiles(const QString& dataDir, const std::string& appPath) {
  if (!dataDir.isEmpty()) melnoka::CopyShippedFiles(QFile::encodeName(dataDir).toStdString(), appPath);
}

MainWindow::MainWindow(UserPort* dialogue, QWidget* parent)
    : QMainWindow(parent), s_(std::make_unique<ProgramState>()) {
  port_ = std::make_unique<QtPort>(*s_, this, [this] { SyncFromModel(); }, dialogue);
  s_->Port = port_.get();
  onQuit = [] { QCoreApplication::quit(); };
  popup = [](QMenu* menu, const QPoint& pos) { return menu->exec(pos); };
  setWindowTitle(QStringLiteral("Melnoka 2.0"));
  BuildComponents();
  BuildMenus();
  BindCommands();
  BuildShortcuts();
  // The window starts at the size of the twip layout and may be made larger: the whole form
  // then scales with it.
  resize(sizeHint());
  setMinimumSize(sizeHint());
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // The dialogs hold the program state: they go before it does.
  delete form3_;
  form3_ = nullptr;
  delete form5_;
  form5_ = nullptr;
  delete form2_;
  form2_ = nullptr;
  delete form4_;
  s_->Port = &NullPort();
}

void MainWindow::BuildComponents() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1"));
  central->setMinimumSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
  central->installEventFilter(this);
  setCentralWidget(central);

  Board = new BoardView(*s_, kBoardTop, central);
  Board->setObjectName(QStringLiteral("Board"));
  Place(Board, 0, kBoardTop, kClientWidth, 6780 - kBoardTop);
  connect(Board, &BoardView::CellRightPressed, this, &MainWindow::OpenCellMenu);
  connect(Board, &BoardView::CellMouseMoved, this, [this](int i) {
    if (depth_ > 0 && !s_->PausedSolveRunning) return;
    Cell_MouseMove(*s_, i);
    SyncFromModel();
  });
  connect(Board, &BoardView::BackgroundReleased, this, &MainWindow::Resume);

  // The navigation bar: element 3 first, then 0, 4, 2, 1 from left to right. The faces go
  // by place, |<, <, random, >, >| from left to right, as the pause text of a demonstration
  // reads them (the leftmost sets the longest pause, the rightmost the shortest); the
  // tooltips name what each element does while no demonstration runs.
  const int lefts[5] = {435, 1605, 1215, 45, 825};
  const char* tips[5] = {"Previous puzzle", "First puzzle", "Next puzzle", "Last puzzle", "Random puzzle"};
  const char* icons[5] = {"previous", "last", "next", "first", "random"};
  const char* faces[5] = {"<", ">|", ">", "|<", "?"};
  auto makeButton = [&](const char* name, const char* tip, const char* icon, const char* face) {
    auto* b = new BoxControl(central);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTipText(QString::fromLatin1(tip));
    b->setCaption(QString::fromLatin1(face));
    b->setProperty("iconName", QString::fromLatin1(icon));
    return b;
  };
  for (int i = 0; i < 5; ++i) {
    arrows[i] = makeButton("arrows", tips[i], icons[i], faces[i]);
    arrows[i]->setProperty("Index", i);
    Place(arrows[i], lefts[i], 30, 390, 360);
    connect(arrows[i], &BoxControl::MouseUp, this, [this, i](int, int, double, double) {
      // The buttons also set the pause of a running demonstration, so they act during one.
      if (depth_ > 0 && !s_->PausedSolveRunning) return;
      if (ending_) return;
      if (depth_ > 0) {
        arrows_MouseUp(*s_, i);
        SyncFromModel();
      } else {
        RunCommand([this, i] { arrows_MouseUp(*s_, i); });
      }
    });
  }
  SetColx = makeButton("SetColx", "Set the selected color scheme and close this option", "confirm", "OK");
  Place(SetColx, 4950, 30, 360, 360);
  connect(SetColx, &BoxControl::MouseUp, this, [this](int, int, double, double) {
    RunCommand([this] { SetColx_MouseUp(*s_); });
  });
  UndoMan = makeButton("UndoMan", "Undo", "undo", "U");
  Place(UndoMan, 5355, 30, 360, 360);
  connect(UndoMan, &BoxControl::MouseUp, this, [this](int, int, double, double) { Undo(); });
  cmdcancel = makeButton("cmdcancel", "Cancel", "cancel", "X");
  Place(cmdcancel, 5730, 30, 360, 360);
  // Cancel acts in the middle of a running command: that is what it is for.
  connect(cmdcancel, &BoxControl::MouseUp, this, [this](int, int, double, double) { Cancel(); });

  Label2 = new QLabel(QStringLiteral("Puzzle#"), central);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Place(Label2, 2100, 90, 750, 255);

  PuzNumNow = new QLineEdit(central);
  PuzNumNow->setObjectName(QStringLiteral("PuzNumNow"));
  Place(PuzNumNow, 2895, 60, 1020, 320);
  connect(PuzNumNow, &QLineEdit::textEdited, this, [this](const QString& t) { s_->PuzNumNow = FromQt(t); });
  connect(PuzNumNow, &QLineEdit::returnPressed, this, [this] {
    s_->PuzNumNow = FromQt(PuzNumNow->text());
    RunCommand([this] { PuzNumNow_KeyPress(*s_, 13); });
  });

  // The overview window asks for a puzzle through this hidden button and its tag.
  Command2 = new QPushButton(QStringLiteral("TriggerPuzLoad"), central);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->hide();
  connect(Command2, &QPushButton::clicked, this, [this] { RunCommand([this] { Command2_Click(*s_); }); });

  puznumber = new QLabel(QStringLiteral("of"), central);
  puznumber->setObjectName(QStringLiteral("puznumber"));
  puznumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  puznumber->setIndent(TwipsToPixels(90));
  Place(puznumber, 3915, 75, 1410, 315);

  Combo1 = new QComboBox(central);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Place(Combo1, 2016, 65, 2880, 320);
  Combo1->hide();
  connect(Combo1, &QComboBox::activated, this, [this](int index) {
    const std::string entry = FromQt(Combo1->itemText(index));
    RunCommand([this, entry] { Combo1_Click(*s_, entry); });
  });

  label3 = new QLineEdit(central);
  label3->setObjectName(QStringLiteral("label3"));
  Place(label3, 45, 420, 4890, 345);
  connect(label3, &QLineEdit::textEdited, this, [this](const QString& t) { s_->label3 = FromQt(t); });

  const int infoLefts[3] = {4980, 5350, 5730};
  const char* infoTips[3] = {"Grid Size", "No of Constraints", "No of Clues"};
  for (int i = 0; i < 3; ++i) {
    PuzInfo[i] = new QLabel(central);
    PuzInfo[i]->setObjectName(QStringLiteral("PuzInfo"));
    PuzInfo[i]->setProperty("Index", i);
    PuzInfo[i]->setAlignment(Qt::AlignCenter);
    PuzInfo[i]->setToolTip(QString::fromLatin1(infoTips[i]));
    QFont f = PuzInfo[i]->font();
    f.setBold(true);
    PuzInfo[i]->setFont(f);
    PuzInfo[i]->setFrameShape(QFrame::Panel);
    PuzInfo[i]->setFrameShadow(QFrame::Sunken);
    Place(PuzInfo[i], infoLefts[i], 420, 390, 345);
  }

  pb = new QLabel(central);
  pb->setObjectName(QStringLiteral("pb"));
  pb->setAlignment(Qt::AlignCenter);
  pb->setWordWrap(true);
  pb->setAutoFillBackground(true);
  Place(pb, kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight);

  Frame1 = new QFrame(central);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  Frame1->setAutoFillBackground(true);
  Place(Frame1, 36, 398, 6100, 6300);
  busylabel = new QLabel(Frame1);
  busylabel->setObjectName(QStringLiteral("busylabel"));
  busylabel->setAlignment(Qt::AlignCenter);
  busylabel->setWordWrap(true);
  QFont bf = busylabel->font();
  bf.setPointSizeF(bf.pointSizeF() * 1.3);
  bf.setBold(true);
  busylabel->setFont(bf);
  Place(busylabel, 50, 2400, 6000, 1500);
  Frame1->hide();
  Frame1->raise();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (ending_) return;
    Timer1_Timer(*s_);
    SyncFromModel();
  });
}

void MainWindow::BuildMenus() {
  for (const MenuEntry& item : MenuTable()) {
    const std::string key = MenuKey(item);
    const QString caption = QString::fromUtf8(item.caption);
    const bool isMenu = std::any_of(MenuTable().begin(), MenuTable().end(),
                                    [&](const MenuEntry& c) { return key == c.parent; });
    QMenu* parentMenu = nullptr;
    if (*item.parent) parentMenu = menus_.at(item.parent);
    if (isMenu) {
      auto* menu = new QMenu(caption, this);
      menu->setObjectName(QString::fromStdString(key));
      menus_[key] = menu;
      if (parentMenu)
        actions_[key] = parentMenu->addMenu(menu);
      else if (!item.hidden)
        actions_[key] = menuBar()->addMenu(menu);
      else
        actions_[key] = menu->menuAction();
      actions_[key]->setObjectName(QString::fromStdString(key));
      continue;
    }
    QAction* a = nullptr;
    if (std::string(item.caption) == "-") {
      a = parentMenu->addSeparator();
    } else {
      a = parentMenu->addAction(caption);
      connect(a, &QAction::triggered, this, [this, key] {
        auto it = commands_.find(key);
        if (it != commands_.end() && it->second) RunCommand(it->second);
      });
    }
    a->setObjectName(QString::fromStdString(key));
    if (MenuItemLater(key)) a->setEnabled(false);
    actions_[key] = a;
  }
}

QAction* MainWindow::Action(const std::string& key) const {
  auto it = actions_.find(key);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::Menu(const std::string& name) const {
  auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

void MainWindow::BindCommands() {
  ProgramState& s = *s_;
  commands_["mnucolx"] = [&s] { mnucolx_Click(s); };
  commands_["mnycellcolor"] = [&s] { mnycellcolor_Click(s); };
  commands_["mnuclrgrid"] = [&s] { mnuclrgrid_Click(s); };
  commands_["mnucleargridx"] = [&s] { mnucleargridx_Click(s); };
  commands_["mnuclearallnum"] = [&s] { mnuclearallnum_Click(s); };
  for (int i = 0; i <= 6; ++i) commands_["mnunewx(" + std::to_string(i) + ")"] = [&s, i] { mnunewx_Click(s, i); };
  for (int i = 0; i <= 13; ++i) commands_["mnurc(" + std::to_string(i) + ")"] = [&s, i] { mnurc_Click(s, i); };
  for (int i = 0; i <= 4; ++i) {
    commands_["mnurcA(" + std::to_string(i) + ")"] = [&s, i] { mnurcA_Click(s, i); };
    commands_["mnurcB(" + std::to_string(i) + ")"] = [&s, i] { mnurcB_Click(s, i); };
  }
  commands_["cmdexit"] = [this] { EndProgram(); };
  commands_["mnuload"] = [&s] { mnuload_Click(s); };
  commands_["mnusaveas"] = [&s] { mnusaveas_Click(s); };
  commands_["mnubackup"] = [&s] { mnubackup_Click(s); };
  commands_["mnureload"] = [&s] { mnureload_Click(s); };
  commands_["mnuappend"] = [&s] { mnuappend_Click(s); };
  commands_["mnudelete"] = [&s] { mnudelete_Click(s); };
  commands_["mnusaveassli"] = [&s] { mnusaveassli_Click(s); };
  commands_["mnusavetxt"] = [&s] { mnusavetxt_Click(s); };
  commands_["mnusavexls"] = [&s] { mnusavexls_Click(s); };
  commands_["mnupuzimage"] = [this] { mnupuzimage_Click(*s_, *this); };
  commands_["mnunewpuzx"] = [&s] { mnunewpuzx_Click(s); };
  commands_["mnumultipuzx"] = [this] {
    if (!form3_) form3_ = new Form3(*s_, this);
    RunMultiplePuzzles(*s_, *form3_);
  };
  commands_["mnuautosol"] = [&s] { mnuautosol_Click(s); };
  commands_["mnuautosolpause"] = [&s] { mnuautosolpause_Click(s); };
  commands_["mnuviewsol"] = [&s] { mnuviewsol_Click(s); };
  commands_["mnuverify"] = [&s] { mnuverify_Click(s); };
  commands_["mnuprintcurrent"] = [&s] {
    mnuprintcurrent_Click(s, [&s]() -> std::unique_ptr<PagePainter> { return PrinterChoice::Program().Open(s); });
  };
  commands_["mnuprintfile"] = [this] {
    if (!form5_) form5_ = new Form5(*s_, PrinterChoice::Program(), this);
    mnuprintfile_Click(*s_, *form5_, PrinterChoice::Program());
  };
  commands_["mnusortpuz"] = [this] { mnusortpuz_Click(*s_, this); };
  commands_["mnuhelp"] = [this] { mnuhelp_Click(*s_, form4_, this); };
  commands_["mnuabout"] = [this] { mnuabout_Click(*s_, dataDir_, this); };
  commands_["mnuviewall"] = [this] {
    if (!form2_) form2_ = new Form2(*s_, PrinterChoice::Program(), dataDir_, this);
    form2_->Open();
  };
}

bool MainWindow::RunCommand(const std::function<void()>& command) {
  if (ending_ || depth_ > 0) return false;
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  };
  {
    Depth guard(depth_);
    try {
      command();
    } catch (const std::exception& e) {
      // No failure ends the program.
      if (!port_->Closing()) port_->MessageOk(std::string("Unexpected error: ") + e.what());
    }
  }
  menuBar()->setEnabled(true);
  if (quitPending_) {
    EndNow();
    return true;
  }
  SyncFromModel();
  return true;
}

void MainWindow::OpenCellMenu(int index, const QPoint& globalPos) {
  if (ending_ || depth_ > 0) return;
  const CellMenu kind = Cell_RightClick(*s_, index);
  QMenu* menu = nullptr;
  switch (kind) {
    case CellMenu::Number: menu = menus_.at("mnurightclick"); break;
    case CellMenu::Horizontal: menu = menus_.at("mnurightclickA"); break;
    case CellMenu::Vertical: menu = menus_.at("mnurightclickB"); break;
    case CellMenu::None: return;
  }
  SyncFromModel();
  popup(menu, globalPos);
  // The chosen item has run by now (through its action); pending events run after the menu.
  if (!ending_ && depth_ == 0) {
    QCoreApplication::processEvents();
    SyncFromModel();
  }
}

bool MainWindow::Resume() {
  if (ending_) return false;
  const bool consumed = ResumeRequested(*s_);
  if (consumed) SyncFromModel();
  return consumed;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && s_->PausedSolveRunning && !ending_) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_Space && w && w->window() == this && Resume()) return true;
  }
  if (watched == centralWidget() && event->type() == QEvent::MouseButtonRelease) Resume();
  if (watched == centralWidget() && event->type() == QEvent::Resize) Relayout();
  if (watched == Board && event->type() == QEvent::KeyPress && BoardKey(static_cast<QKeyEvent*>(event))) return true;
  if (watched == Board && event->type() == QEvent::MouseButtonPress && !ending_ && depth_ == 0) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A left click selects the cell for the keyboard.
    if (mouse->button() == Qt::LeftButton) Select(Board->CellAt(mouse->position()));
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box ends the program at once, without a question and without saving the
  // configuration; a running command is told to stop and unwinds before the loop ends.
  event->accept();
  if (ending_) return;
  ending_ = true;
  port_->BeginClosing();
  s_->CancelRequested = YES;
  s_->ResumeSignal = true;
  s_->Timer1.Enabled = false;
  Timer1->stop();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  if (depth_ > 0)
    quitPending_ = true;
  else
    EndNow();
}

void MainWindow::EndProgram() {
  if (!ExitCommand(*s_)) return;
  // Every other window first, then this one; the program ends once the command is over.
  ending_ = true;
  port_->BeginClosing();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  quitPending_ = true;
}

void MainWindow::EndNow() {
  quitPending_ = false;
  hide();
  if (onQuit) onQuit();
}

void MainWindow::ApplyColours() {
  if (!s_->WindowColoursSet) return;
  if (coloursApplied_ && appliedColours_ == s_->WindowColours) return;
  appliedColours_ = s_->WindowColours;
  coloursApplied_ = true;
  const auto& c = s_->WindowColours;
  Paint(centralWidget(), Rgb(c[2]));
  Paint(label3, Rgb(c[5]));
  for (auto* b : arrows) b->setPicBack(Rgb(c[3]));
  for (auto* b : {cmdcancel, UndoMan, SetColx}) b->setPicBack(Rgb(c[3]));
  Paint(PuzNumNow, Rgb(c[3]));
  Paint(puznumber, Rgb(c[2]));
  Paint(Label2, Rgb(c[2]));
  Paint(busylabel, Rgb(c[2]));
  Paint(Frame1, Rgb(c[2]));
  Paint(pb, Rgb(c[3]));
  for (auto* l : PuzInfo) Paint(l, Rgb(c[5]));
  Paint(Combo1, Rgb(c[5]));
}

void MainWindow::SyncFromModel() {
  ProgramState& s = *s_;
  const QString caption = ToQt(s.WindowCaption);
  if (windowTitle() != caption) setWindowTitle(caption);
  ApplyColours();
  SetTextIfChanged(label3, ToQt(s.label3));
  SetTextIfChanged(PuzNumNow, ToQt(s.PuzNumNow));
  SetTextIfChanged(puznumber, ToQt(s.puznumber));
  for (int i = 0; i < 3; ++i) SetTextIfChanged(PuzInfo[i], ToQt(s.PuzInfo[i]));
  if (pb->text() != ToQt(s.pb)) {
    pb->setText(ToQt(s.pb));
    FitStatusLine();
  }
  SetTextIfChanged(busylabel, Shown(s.busylabel));
  if (Frame1->isVisible() != s.Frame1Visible) {
    Frame1->setVisible(s.Frame1Visible);
    if (s.Frame1Visible) Frame1->raise();
  }
  PuzNumNow->setVisible(s.PuzNumNowVisible);
  puznumber->setVisible(s.puznumberVisible);
  SetColx->setVisible(s.SetColxVisible);

  // The scheme chooser: its entries and its text.
  QStringList names;
  for (const auto& n : s.SchemeNames) names << ToQt(n);
  QStringList have;
  for (int i = 0; i < Combo1->count(); ++i) have << Combo1->itemText(i);
  Combo1->blockSignals(true);
  if (names != have) {
    Combo1->clear();
    Combo1->addItems(names);
  }
  const QString choice = ToQt(s.SchemeChoice);
  const int at = Combo1->findText(choice);
  if (Combo1->currentIndex() != at) Combo1->setCurrentIndex(at);
  if (at < 0 && Combo1->placeholderText() != choice) Combo1->setPlaceholderText(choice);
  Combo1->blockSignals(false);
  Combo1->setVisible(s.Combo1Visible);

  for (int d = 1; d <= 9; ++d)
    if (QAction* a = Action("mnurc(" + std::to_string(d) + ")")) a->setVisible(s.MenuDigitVisible[d]);

  // The timer runs while the model has it on and no signal is pending; each start is a new
  // interval, as when the demonstration switches it on for a step.
  const bool run = s.Timer1.Enabled && !s.ResumeSignal && !ending_;
  if (!run && Timer1->isActive()) Timer1->stop();
  if (run && !Timer1->isActive()) Timer1->start(std::max(1, s.Timer1.Interval));

  // While a command runs only Cancel and the demonstration's controls are meant to act.
  if (depth_ > 0 && menuBar()->isEnabled()) menuBar()->setEnabled(false);
  // The board is repainted only when something it shows has changed, so a paced wait
  // really sleeps.
  if (!boardDrawn_ || !SameLabels(drawnCells_, s.Cell) || drawnLastCell_ != s.LastCell ||
      drawnFrame_.Left != s.Shape1.Left || drawnFrame_.Top != s.Shape1.Top ||
      drawnFrame_.Width != s.Shape1.Width || drawnFrame_.Height != s.Shape1.Height ||
      drawnFrame_.BorderColor != s.Shape1.BorderColor || drawnColours_ != s.WindowColours) {
    drawnCells_ = s.Cell;
    // A board of another size has other cells: the keyboard starts afresh on it.
    if (drawnLastCell_ != s.LastCell) Board->setSelected(-1);
    drawnLastCell_ = s.LastCell;
    drawnFrame_ = s.Shape1;
    drawnColours_ = s.WindowColours;
    boardDrawn_ = true;
    Board->update();
  }
}

void MainWindow::Place(QWidget* w, int left, int top, int width, int height) {
  placed_.push_back({w, QRect(left, top, width, height), w->font().pointSizeF()});
  w->setGeometry(Scaled(left, top, width, height, scale_, w->parentWidget() == centralWidget() ? offset_ : QPoint()));
}

void MainWindow::Relayout() {
  QWidget* central = centralWidget();
  const double baseWidth = TwipsToPixels(kClientWidth), baseHeight = TwipsToPixels(kClientHeight);
  scale_ = std::max(1.0, std::min(central->width() / baseWidth, central->height() / baseHeight));
  // The form keeps its proportions and sits in the middle of a window of other proportions.
  offset_ = QPoint(static_cast<int>((central->width() - baseWidth * scale_) / 2),
                   static_cast<int>((central->height() - baseHeight * scale_) / 2));
  for (const PlacedWidget& p : placed_) {
    const QRect& r = p.twips;
    p.widget->setGeometry(Scaled(r.x(), r.y(), r.width(), r.height(), scale_,
                                 p.widget->parentWidget() == central ? offset_ : QPoint()));
    if (p.points > 0) {
      QFont f = p.widget->font();
      if (std::abs(f.pointSizeF() - p.points * scale_) > 0.01) {
        f.setPointSizeF(p.points * scale_);
        p.widget->setFont(f);
      }
    }
  }
  const int icon = static_cast<int>(std::lround(16 * scale_));
  for (BoxControl* b : {arrows[0], arrows[1], arrows[2], arrows[3], arrows[4], SetColx, UndoMan, cmdcancel})
    if (!b->Picture().isNull() && b->PictureSize() != QSize(icon, icon)) b->setPicture(b->Picture(), QSize(icon, icon));
  puznumber->setIndent(static_cast<int>(std::lround(TwipsToPixels(90) * scale_)));
  Board->setScale(scale_);
  FitStatusLine();
}

void MainWindow::FitStatusLine() {
  const QString text = pb->text();
  double points = 0;
  for (const PlacedWidget& p : placed_)
    if (p.widget == pb) points = p.points;
  QFont f = pb->font();
  if (points > 0) f.setPointSizeF(points * scale_);
  const int margin = static_cast<int>(std::lround(4 * scale_));
  const QRect one = Scaled(kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight, scale_, offset_);
  QRect at = one;
  if (QFontMetrics(f).horizontalAdvance(text) > one.width() - 2 * margin) {
    // Two lines, in a smaller font when even they are not enough: nothing written here may
    // be lost to the user.
    at = Scaled(kStatusLeft, kStatusTwoLinesTop, kStatusWidth, kStatusTwoLinesHeight, scale_, offset_);
    const QRect room = at.adjusted(margin, 0, -margin, 0);
    while (f.pointSizeF() > 5) {
      const QRect need = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
      if (need.width() <= room.width() && need.height() <= room.height()) break;
      f.setPointSizeF(f.pointSizeF() - 0.5);
    }
  }
  if (pb->geometry() != at) pb->setGeometry(at);
  if (pb->font() != f) pb->setFont(f);
  pb->setContentsMargins(margin, 0, margin, 0);
}

int MainWindow::SelectedCell() const { return Board->Selected(); }

void MainWindow::Select(int index) {
  const ProgramState& s = *s_;
  if (index < 0 || index > s.LastCell || s.CellKind[index] < 1 || s.CellKind[index] > 3) return;
  Board->setSelected(index);
}

void MainWindow::MoveSelection(int rows, int cols) {
  const ProgramState& s = *s_;
  int at = Board->Selected();
  if (at < 0 || at > s.LastCell) {
    Select(0);
    return;
  }
  const int L = s.LayoutSize;
  int r = s.CellRow[at], c = s.CellCol[at];
  // One step over number and sign cells; a corner between four signs is stepped over.
  for (int step = 0; step < 2; ++step) {
    const int nr = r + rows, nc = c + cols;
    if (nr < 1 || nr > L || nc < 1 || nc > L) return;
    r = nr;
    c = nc;
    if (r % 2 == 1 || c % 2 == 1) break;
  }
  if (r % 2 == 0 && c % 2 == 0) return;
  Select(s.CellIndex[r][c]);
}

bool MainWindow::BoardKey(QKeyEvent* key) {
  if (ending_ || depth_ > 0 || s_->PausedSolveRunning) return false;
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Left: MoveSelection(0, -1); return true;
    case Qt::Key_Right: MoveSelection(0, 1); return true;
    case Qt::Key_Up: MoveSelection(-1, 0); return true;
    case Qt::Key_Down: MoveSelection(1, 0); return true;
    default: break;
  }
  const int i = Board->Selected();
  const ProgramState& s = *s_;
  if (i < 0 || i > s.LastCell) return false;
  const QString text = key->text();
  const QChar ch = text.size() == 1 ? text[0] : QChar();
  const bool clear = key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace || ch == '0';
  // Each key chooses the item of the cell's own menu, so it runs the same command, with the
  // same checks, messages and undo entry.
  std::string item;
  switch (s.CellKind[i]) {
    case 1:
      if (clear)
        item = "mnurc(0)";
      else if (ch >= '1' && ch <= '9' && ch.digitValue() <= s.GridSize)
        item = "mnurc(" + std::to_string(ch.digitValue()) + ")";
      else if (ch == 'h' || ch == 'H')
        item = "mnurc(11)";
      break;
    case 2:
      if (clear)
        item = "mnurcA(0)";
      else if (ch == '>')
        item = "mnurcA(1)";
      else if (ch == '<')
        item = "mnurcA(2)";
      break;
    case 3:
      if (clear)
        item = "mnurcB(0)";
      else if (ch == '^')
        item = "mnurcB(1)";
      else if (ch == 'v' || ch == 'V')
        item = "mnurcB(2)";
      break;
    default: break;
  }
  if (item.empty()) return false;
  Cell_RightClick(*s_, i);
  if (QAction* a = Action(item)) a->trigger();
  return true;
}

void MainWindow::Undo() {
  RunCommand([this] {
    // Undo acts on the puzzle, never on the solution laid over it.
    EndSolutionView(*s_);
    UndoMan_MouseUp(*s_);
  });
}

void MainWindow::Cancel() {
  if (ending_) return;
  cmdcancel_MouseUp(*s_);
  SyncFromModel();
}

void MainWindow::BuildShortcuts() {
  auto add = [this](const QKeySequence& keys, std::function<void()> act) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, std::move(act));
  };
  add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(); });
  // Through the menu items themselves: a disabled item does nothing.
  add(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Action("mnuload")->trigger(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Action("cmdexit")->trigger(); });
  add(QKeySequence(Qt::Key_F1), [this] { Action("mnuhelp")->trigger(); });
  // Escape stops a running command as the Cancel button does; with none running it does nothing.
  add(QKeySequence(Qt::Key_Escape), [this] {
    if (depth_ > 0) Cancel();
  });
}

void MainWindow::Start(const std::string& appPath, const QString& dataDir) {
  dataDir_ = dataDir;
  for (BoxControl* b : {arrows[0], arrows[1], arrows[2], arrows[3], arrows[4], SetColx, UndoMan, cmdcancel}) {
    const QString file =
        QDir(dataDir_).filePath(QStringLiteral("icons/%1.svg").arg(b->property("iconName").toString()));
    if (QFileInfo::exists(file)) {
      b->setCaption(QString());
      b->setPicture(QIcon(file), QSize(16, 16));
      // The navigation and undo icons are drawn in one colour and take the caption colour of
      // the face; Cancel and the confirmation keep their red and green.
      b->setMonochromePicture(b != SetColx && b != cmdcancel);
    }
  }
  ProgramState& s = *s_;
  s.AppPath = appPath;
  CopyShippedFiles(dataDir, appPath);
  // A shown window is first placed and mapped by the window manager, so the messages of
  // start-up open over it and stay above it.
  if (isVisible() && windowHandle()) {
    QElapsedTimer clock;
    clock.start();
    while (!windowHandle()->isExposed() && clock.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    QCoreApplication::processEvents();
  }
  RunCommand([&s] { StartUp(s); });
  SyncFromModel();
}

}  // namespace melnoka::ui
