// The main window's menus: the menu bar and the cell menus built from the menu table, and each
// item bound to the command it runs.
#include "ui/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "controls/about_window.h"
#include "controls/help_window.h"
#include "controls/program_settings.h"
#include "edit/cell_edit.h"
#include "edit/play_aids.h"
#include "edit/scheme_chooser.h"
#include "edit/undo.h"
#include "export/sheet_export.h"
#include "export/text_export.h"
#include "puzzlefile/file_commands.h"
#include "creator/generator.h"
#include "draw/qt_text.h"
#include "solver/commands.h"
#include "ui/creation_dialog.h"
#include "ui/language.h"
#include "ui/save_bitmap.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"
#include "ui/menu_table.h"
#include "ui/sort_dialog.h"

namespace melnoka::ui {

// One pass over the table builds it all: a row that another row names as parent becomes a menu, a
// row captioned "-" a separator, and the rest plain actions. Each row ends up in actions_ under
// its key, and the menus in menus_ as well.
void MainWindow::BuildMenus() {
  // The menus of the bar share the entry of the empty parent. In English "Puzzle" takes p there,
  // so "Print" further down becomes "P&rint".
  std::map<std::string, std::string> taken;  // the mnemonic letters used, by menu
  for (const MenuEntry& item : MenuTable()) {
    const std::string key = MenuKey(item);
    // A context menu's own caption is never shown.
    const std::string shown =
        item.hidden ? item.caption : WithMnemonic(FromQt(QCoreApplication::translate("Menu", item.caption)), taken[item.parent]);
    const QString caption = QString::fromUtf8(shown.c_str());
    // The table does not mark menus, so a row is one as soon as another names its key as parent.
    // Such a row is never connected to a command of its own.
    const bool isMenu = std::any_of(MenuTable().begin(), MenuTable().end(),
                                    [&](const MenuEntry& c) { return key == c.parent; });
    QMenu* parentMenu = nullptr;
    // at() throws for a parent not built yet, so the table must list a menu before its items. An
    // empty parent leaves the pointer null, which only menu rows may have: separators and plain
    // items are added through it unchecked.
    if (*item.parent) parentMenu = menus_.at(item.parent);
    if (isMenu) {
      auto* menu = new QMenu(caption, this);
      menu->setObjectName(QString::fromStdString(key));
      menus_[key] = menu;
      // A hidden menu without a parent goes on no bar; its own action is kept so that its key is
      // still found, and OpenCellMenu takes the menu from menus_.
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
      // The command is looked up when the item is chosen, not now, so commands may be bound or
      // replaced after the menus are built. An item with no command, such as "cancelFile", just
      // closes its menu.
      connect(a, &QAction::triggered, this, [this, key] {
        auto it = commands_.find(key);
        if (it != commands_.end() && it->second) RunCommand(it->second);
      });
    }
    a->setObjectName(QString::fromStdString(key));
    if (MenuItemLater(key)) a->setEnabled(false);
    actions_[key] = a;
  }
  // The two switches of play show whether they are on.
  actions_.at("editPuzzle")->setCheckable(true);
  QAction* clock = actions_.at("playClock");
  clock->setCheckable(true);
  // setChecked does not emit triggered, so restoring the tick neither runs the command nor writes
  // the setting back.
  clock->setChecked(PlaySetting("showPlayClock", true).toBool());
  // The aids to play: both options on until the player turns them off.
  for (const char* option : {"marksFollow", "highlightSelection"}) {
    QAction* a = actions_.at(option);
    a->setCheckable(true);
    a->setChecked(PlaySetting(option, true).toBool());
  }
  actions_.at("fullScreen")->setCheckable(true);
  // Puts the restored options into effect once; their commands call it again after each change.
  ApplyPlayOptions();
}

// The settings that came with play live with the program's other settings, apart from
// Melnoka.cfg, whose lines stay as they are.
QVariant MainWindow::PlaySetting(const char* key, const QVariant& otherwise) {
  return ProgramSettings().value(QString::fromLatin1(key), otherwise);
}

// The key need not be the item's name: the two options use their menu keys, but the item
// "playClock" is stored as "showPlayClock".
void MainWindow::SetPlaySetting(const char* key, const QVariant& value) {
  ProgramSettings().setValue(QString::fromLatin1(key), value);
}

// Gives null for an unknown key, where at() in BuildMenus would throw.
QAction* MainWindow::Action(const std::string& key) const {
  auto it = actions_.find(key);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::Menu(const std::string& name) const {
  auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

// The keys must equal what MenuKey makes of the table's rows, or the item finds nothing to run.
// BuildSession has to come later, because it wraps the "cellColour" command bound here; the other
// way round, this binding would replace the wrapper.
void MainWindow::BindCommands() {
  // Lambdas that capture s refer to the state object itself, not to this local name, so they stay
  // valid after the return for as long as that object lives.
  ProgramState& s = *s_;
  commands_["colourScheme"] = [this] { schemeChooserOpen_ = !schemeChooserOpen_; };
  commands_["cellColour"] = [&s] { ToggleCellColour(s); };
  commands_["undo"] = [&s] {
    // Undo acts on the puzzle, never on the solution laid over it.
    EndSolutionView(s);
    UndoLastEdit(s);
  };
  commands_["clearGrid"] = [&s] { ClearGrid(s); };
  commands_["clearConstraints"] = [&s] { ClearConstraints(s); };
  commands_["clearNumbers"] = [&s] { ClearNumbers(s); };
  commands_["redo"] = [&s] {
    // Redo acts on the puzzle, never on the solution laid over it.
    EndSolutionView(s);
    RedoEdit(s);
  };
  commands_["editPuzzle"] = [&s] { ToggleEditPuzzle(s); };
  commands_["playClock"] = [this] {
    // A checkable action flips its tick before it emits triggered, so isChecked() is already the
    // new state.
    SetPlaySetting("showPlayClock", Action("playClock")->isChecked());
    ShowPlayClock();
  };
  // Capturing the bare pointer is sound because the names are string literals, which outlive the
  // loop.
  for (const char* option : {"marksFollow", "highlightSelection"})
    commands_[option] = [this, option] {
      SetPlaySetting(option, Action(option)->isChecked());
      ApplyPlayOptions();
    };
  commands_["fillMarks"] = [&s] { FillInAllMarks(s); };
  commands_["clearMarks"] = [&s] { ClearAllMarks(s); };
  commands_["check"] = [&s] { CheckNumbers(s); };
  commands_["fullScreen"] = [this] { ToggleFullScreen(); };
  commands_["zoomIn"] = [this] { Zoom(1); };
  commands_["zoomOut"] = [this] { Zoom(-1); };
  commands_["zoomReset"] = [this] { Zoom(0); };
  // The number is a place in the list, not a size: "newGrid(3)" is the item 6x6 and calls NewGrid
  // with 3. Places 7 and 9 are the separator and Cancel, which need no command.
  for (int i = 0; i <= 6; ++i) commands_["newGrid(" + std::to_string(i) + ")"] = [&s, i] { NewGrid(s, i); };
  // The cell menus: each item one typed command on the cell the menu was opened on.
  commands_["numberEntry(0)"] = [this] { ClearCell(*s_, CellId(menuCell_)); };
  // menuCell_ is read when the item runs, so one binding serves whichever cell was clicked last.
  for (int d = 1; d <= 9; ++d)
    commands_["numberEntry(" + std::to_string(d) + ")"] = [this, d] { EnterDigit(*s_, CellId(menuCell_), d); };
  commands_["numberEntry(11)"] = [this] { HintCell(*s_, CellId(menuCell_)); };
  commands_["horizontalSign(0)"] = [this] { ClearCell(*s_, CellId(menuCell_)); };
  commands_["horizontalSign(1)"] = [this] { SetSign(*s_, CellId(menuCell_), Sign::Greater); };
  commands_["horizontalSign(2)"] = [this] { SetSign(*s_, CellId(menuCell_), Sign::Less); };
  commands_["verticalSign(0)"] = [this] { ClearCell(*s_, CellId(menuCell_)); };
  commands_["verticalSign(1)"] = [this] { SetSign(*s_, CellId(menuCell_), Sign::Up); };
  commands_["verticalSign(2)"] = [this] { SetSign(*s_, CellId(menuCell_), Sign::Down); };
  commands_["exit"] = [this] { EndProgram(); };
  commands_["load"] = [&s] { LoadFile(s); };
  commands_["copy"] = [&s] { CopyPuzzleFile(s); };
  commands_["backup"] = [&s] { BackupFile(s); };
  commands_["reload"] = [&s] { ReloadPuzzle(s); };
  commands_["append"] = [this, &s] { AppendPuzzle(s, ShownPosition()); };
  commands_["delete"] = [this, &s] { DeletePuzzle(s, ShownPosition()); };
  commands_["saveAsPuzzle"] = [&s] { SavePuzzleAs(s); };
  commands_["saveAsText"] = [this, &s] { SaveTextFile(s, ShownPosition()); };
  commands_["saveAsXls"] = [this, &s] { SaveXlsFile(s, ShownPosition()); };
  commands_["saveAsBitmap"] = [this] { SaveBitmap(*s_, windowColours(), *this); };
  commands_["multiplePuzzles"] = [this] {
    // Made at first use and then kept. The connections sit inside the test so that they are made
    // once; outside it, each opening would add another and EndRun would run several times for one
    // run.
    if (!creationDialog_) {
      creationDialog_ = new CreationDialog(*s_, this);
      connect(creationDialog_, &CreationDialog::Progressed, this, [this] { SyncFromModel(); });
      // The run's end acts on the board like any command.
      connect(creationDialog_, &CreationDialog::Finished, this, [this] {
        if (ending_) return;
        RunNow([this] { creationDialog_->EndRun(); });
      });
    }
    RunMultiplePuzzles(*s_, *creationDialog_);
  };
  commands_["autoSolve"] = [&s] { SolveAtOnce(s); };
  commands_["autoSolveWithPause"] = [this] { demonstration_.Start(*s_); };
  commands_["viewSolution"] = [&s] { ShowSolution(s); };
  commands_["verify"] = [&s] { VerifyBoard(s); };
  // Both prints run through the print dialog, which draws on a thread of its own, one at a time.
  auto printDialog = [this]() -> PrintDialog& {
    // Both print commands hold a copy of this helper but reach the same dialog through
    // printDialog_.
    if (!printDialog_) printDialog_ = new PrintDialog(*s_, PrinterChoice::Program(), this);
    return *printDialog_;
  };
  commands_["printCurrent"] = [this, printDialog] { PrintCurrent(*s_, printDialog(), PrinterChoice::Program()); };
  commands_["printFromFile"] = [this, printDialog] { PrintFromFile(*s_, printDialog(), PrinterChoice::Program()); };
  commands_["sort"] = [this] { SortFile(*s_, this); };
  commands_["help"] = [this] { ShowHelp(*s_, helpWindow_, this); };
  commands_["about"] = [this] { ShowAbout(*s_, dataDir_, this); };
  commands_["view"] = [this] {
    if (!overview_) overview_ = new OverviewWindow(*s_, PrinterChoice::Program(), dataDir_, this);
    overview_->Open();
  };
  BindLanguageMenu([this](const std::string& key) { return Action(key); }, commands_);
  BindRatingCommands();
}

void MainWindow::OpenCellMenu(int index, const QPoint& globalPos) {
  // Also refused while a command runs, since opening a menu would change menuCell_ and could start
  // a second command inside the first.
  if (ending_ || inCommand_ || Working()) return;
  const CellMenu kind = CellMenuFor(*s_, index);
  // Set before the menu opens, because the item's command reads it while popup is still running.
  menuCell_ = index;
  QMenu* menu = nullptr;
  switch (kind) {
    case CellMenu::Number: menu = menus_.at("numberMenu"); break;
    case CellMenu::Horizontal: menu = menus_.at("horizontalSignMenu"); break;
    case CellMenu::Vertical: menu = menus_.at("verticalSignMenu"); break;
    case CellMenu::None: return;
  }
  SyncFromModel();
  popup(menu, globalPos);
  // The chosen item has run by now (through its action).
  if (!ending_) SyncFromModel();
}
}  // namespace melnoka::ui
