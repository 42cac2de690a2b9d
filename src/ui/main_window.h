// The main window: the board, the navigation bar, the title box and information labels, the
// status line, Undo and Cancel, the colour-scheme chooser, the busy overlay, the menus and the
// three context menus. It draws everything from the program state and turns events into calls.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/play.h"
#include "core/program_state.h"
#include "draw/board_look.h"
#include "draw/board_painter.h"
#include "draw/shipped_files.h"
#include "solver/demonstration.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace melnoka::ui {

class BoardView;
class BoxControl;
class OverviewWindow;
class CreationDialog;
class HelpWindow;
class PrintDialog;
class QtPort;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // dialogue, when given, answers every message, question and file request (tests).
  explicit MainWindow(UserPort* dialogue = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  ProgramState& state() { return *s_; }
  QtPort& port() { return *port_; }
  // The scheme colours the window was given, nullptr while it keeps its built-in look.
  WindowColours windowColours() const;
  // The position the position box shows (typed or set), as a whole number.
  std::int32_t ShownPosition() const;

  // The start-up sequence with the given data folder; on a first start the folder receives
  // the files that ship with the program (dataDir), where a file of that name is missing.
  void Start(const std::string& appPath, const QString& dataDir);
  // The puzzle file the program was started on, opened as File > Load opens it.
  void OpenFile(const std::string& file);

  // Draws every widget from the display model.
  void SyncFromModel();

  // The action of a menu item by its key ("load", "newGrid(3)"), and a menu by name.
  QAction* Action(const std::string& key) const;
  QMenu* Menu(const std::string& name) const;
  // True when choosing the item runs a command.
  bool HasCommand(const std::string& key) const { return commands_.count(key) > 0; }

  // Runs a command of the window; commands do not nest (one that starts while another runs
  // is not started). Returns false when it was not run.
  bool RunCommand(const std::function<void()>& command);
  // The place the open context menu acts on.
  int menuCell_ = -1;
  // Options > Color Scheme: the chooser open in place of the position box.
  bool schemeChooserOpen_ = false;
  bool CommandRunning() const { return inCommand_; }
  // The cell selected for the keyboard, or -1.
  int SelectedCell() const;
  // How much larger than the twip layout the form is drawn.
  double Scale() const { return scale_; }
  // True once the program is ending.
  bool Ending() const { return ending_; }

  // Where the progress of unfinished puzzles is kept between sessions ("" keeps none); Start
  // takes the default when it is empty.
  std::string progressFile;

  // Ends the program; replaceable so tests can watch it.
  std::function<void()> onQuit;
  // Opens a context menu at a screen position and returns the chosen action (tests replace it).
  std::function<QAction*(QMenu*, const QPoint&)> popup;

  // Components, under the names the program knows them by.
  std::array<BoxControl*, 5> navigationButtons{};
  BoxControl* schemeConfirmButton = nullptr;
  BoxControl* undoButton = nullptr;
  BoxControl* cancelButton = nullptr;
  QLabel* puzzleNumberCaption = nullptr;
  QLineEdit* puzzleNumberBox = nullptr;
  QLabel* countLabel = nullptr;
  QLineEdit* titleBox = nullptr;
  std::array<QLabel*, 3> PuzInfo{};
  QComboBox* schemeChooser = nullptr;
  QLabel* statusLine = nullptr;
  QFrame* busyOverlay = nullptr;
  QLabel* busyLabel = nullptr;
  BoardView* boardView = nullptr;
  QTimer* pauseTimer = nullptr;
  QLabel* playClock = nullptr;  // the time since the puzzle was shown, while it is played
  QTimer* clockTimer = nullptr;
  QTimer* conflictTimer = nullptr;  // ends the mark of what a refused digit conflicts with

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* w, int left, int top, int width, int height);
  // Lays the form out again for the window's size: everything scales uniformly from the twips.
  void Relayout();
  // The status line keeps its whole text: a second line, or a smaller font where that is not
  // enough.
  void FitStatusLine();
  void FitPositionCaption();
  void BuildShortcuts();
  void Select(int index);
  // One cell on in a direction: to the next number cell, or with ontoSigns to the sign between.
  void MoveSelection(int rows, int cols, bool ontoSigns);
  // The keyboard on the board, at its top-left number cell.
  void SelectFirstCell();
  // Keyboard play on the board; true when the key was taken.
  bool BoardKey(QKeyEvent* key);
  void Undo();
  void Redo();
  // Draws the play clock, or hides it (Melnoka > Options > Show Play Clock).
  void ShowPlayClock();
  // The settings of play, in the program's own settings file.
  static QVariant PlaySetting(const char* key, const QVariant& otherwise);
  static void SetPlaySetting(const char* key, const QVariant& value);
  void Cancel();
  void BuildComponents();
  void BuildMenus();
  void BindCommands();
  void ApplyColours();
  void OpenCellMenu(int index, const QPoint& globalPos);
  // The space bar, a mouse release or the pause timer: the demonstration's next step.
  bool Resume();
  void Advance();
  // Runs a command without the check that no other one runs (RunCommand makes it).
  void RunNow(const std::function<void()>& command);
  // A demonstration or a batch creation runs: only its own controls and Cancel act.
  bool Working() const;
  void EndProgram();
  void EndNow();
  // Reads the kept progress and runs the start-up sequence, then opens the file waiting for it.
  void RunStartUp();

  struct PlacedWidget {
    QWidget* widget;
    QRect twips;    // in the twips of the form, relative to the parent
    double points;  // the font size at scale 1
  };
  std::vector<PlacedWidget> placed_;
  double scale_ = 1.0;
  QPoint offset_;
  std::unique_ptr<ProgramState> s_;
  std::unique_ptr<QtPort> port_;
  CreationDialog* creationDialog_ = nullptr;
  PrintDialog* printDialog_ = nullptr;
  OverviewWindow* overview_ = nullptr;
  QPointer<HelpWindow> helpWindow_;  // the help window, while it exists
  QString dataDir_;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  std::map<std::string, std::function<void()>> commands_;
  std::array<Colour, 14> appliedColours_{};
  bool coloursApplied_ = false;
  std::vector<PlaceLook> drawnLooks_;
  std::vector<std::string> schemeNames_;  // the entries of the scheme chooser
  std::string schemeChoice_;              // its text
  std::uint64_t positionsShown_ = 0;      // the position box was last set by a command then
  int drawnLastCell_ = -1;
  std::uint64_t drawnBoards_ = ~std::uint64_t{0};  // none yet: the first board drawn is new
  std::array<Colour, 14> drawnColours_{};
  std::array<CellOwner, kCellSlots> drawnOwners_{};
  std::vector<int> drawnConflicts_;
  bool boardDrawn_ = false;
  Demonstration demonstration_;  // "Auto (with pause)", while it runs
  // A command is on the stack. Nothing lets events run inside a command, except a modal
  // dialog of its own (a message, a question, a file request): while one is up the pause
  // timer, the end of a batch or a close from the program can still arrive, and must not
  // start another command on the board beneath it or end the program under it.
  bool inCommand_ = false;
  // The program is ending (the close box or Exit): nothing runs any more, and a command that
  // is still on the stack ends the program as it returns.
  bool ending_ = false;
  bool progressSaved_ = false;  // Exit has written the progress store
  // Start-up waits for the shown window to be on the screen; a file to open waits with it.
  bool startPending_ = false;
  std::string fileAfterStart_;
};

}  // namespace melnoka::ui
