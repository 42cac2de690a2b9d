// The main window: the board, the navigation bar, the title box and information labels, the
// status line, Undo and Cancel, the colour-scheme chooser, the busy overlay, the menus and the
// three context menus. It draws everything from the program state and turns events into calls.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QColor>
#include <QMargins>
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
#include "edit/progress.h"
#include "solver/demonstration.h"
#include "ui/single_puzzle_dialog.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QFrame;
class QGridLayout;
class QLayout;
class QSpacerItem;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace melnoka::ui {

class BoardView;
class BoxControl;
class DigitPad;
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
  // Create > Single Puzzle asks for the size and the difficulty; true to create (tests replace it).
  std::function<bool(SingleChoice&)> askSinglePuzzle;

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
  QLabel* ratingLine = nullptr;  // the difficulty of the puzzle on the board, beside its title
  QComboBox* schemeChooser = nullptr;
  QLabel* statusLine = nullptr;
  QFrame* busyOverlay = nullptr;
  QLabel* busyLabel = nullptr;
  BoardView* boardView = nullptr;
  QTimer* pauseTimer = nullptr;
  QLabel* playClock = nullptr;  // the time since the puzzle was shown, while it is played
  QTimer* clockTimer = nullptr;
  QTimer* conflictTimer = nullptr;  // ends the mark of what a refused digit conflicts with
  // Writes the progress a few seconds after the player changed something.
  QTimer* progressTimer = nullptr;
  // Stands in place of the board under Solve > Pause.
  QLabel* pausedLabel = nullptr;
  // Where the solved puzzles are remembered ("" remembers none); Start takes the default when
  // it is empty.
  std::string statisticsFile;
  // Solve > Pause is on: the clock stands and the board is hidden.
  bool PausedByPlayer() const { return pausedByPlayer_; }
  DigitPad* digitPad = nullptr;     // beside the board, for play by mouse alone

  // The size the window first opens at: a 9 x 9's cells 40 pixels wide where the screen has
  // the room, else as large as the screen allows.
  QSize DefaultSize() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The bars, the board with the pad and the status line in the layouts of the form.
  void BuildLayout(QWidget* central);
  // Lays the form out again for the window's size: the board and the pad scale uniformly from
  // their twips, the bars with their fonts, each widget of the bars as wide as its text needs.
  void Relayout();
  // The fonts, gaps, margins and fixed sizes of the form at the scale.
  void ApplyScale();
  // A text longer than the form was made for makes the form larger.
  void GrowForm();
  // The size of a widget's font at scale 1.
  double BasePoints(const QWidget* w) const;
  // The status line keeps its whole text: a second line, or a smaller font where that is not
  // enough.
  void FitStatusLine();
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
  // The digit pad: a digit, or a mark with Marks on, into the selected cell; Erase clears it.
  void PadDigit(int digit);
  void PadErase();
  // View > Full Screen and the zoom: the window, and the board with it, larger or smaller by
  // steps (0 goes back to the first size).
  void ToggleFullScreen();
  void Zoom(int steps);
  // The options of play in the Options menu, read from the settings and given to the board.
  void ApplyPlayOptions();
  // A dark scheme (its background, button and field colours) over the whole program.
  void ApplyDarkScheme(const QColor& back, const QColor& button, const QColor& field);
  void BuildComponents();
  void BuildMenus();
  void BindCommands();
  // The line beside the title, the Solve menu's search commands and Create > Single Puzzle.
  void BuildRatingLine(QWidget* central);
  void BindRatingCommands();
  // Rates the puzzle again when what it poses has changed, and shows its rating.
  void ShowRating();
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
  // Kept progress, the paused clock and the statistics (main_window_session.cpp).
  void BuildSession();
  // After each command: a solve is remembered, a change is written within seconds.
  void AfterSession(const BoardBefore& before);
  // The board's progress into the store, written now; false when the write failed (said once
  // in the status line until a write works again).
  bool SaveProgressNow();
  // The clock stands while the window is minimised or left for another program, and under
  // Solve > Pause.
  void UpdateClockPause();
  void TogglePause();
  // The options go to the configuration as soon as they change.
  void KeepOptions();

  // A widget whose font grows with the form, and its margins in twips.
  struct ScaledFont {
    QWidget* widget;
    double points;  // the font size at scale 1
    QMargins twips;
  };
  std::vector<ScaledFont> scaledFonts_;
  // The gaps of the layouts in twips, across or (vertical) down; the rest of a row grows and
  // shrinks.
  struct Gap {
    QSpacerItem* item;
    int twips;
    bool vertical;
    bool rest;
    int top;  // where a vertical one starts, in the twips of the form
  };
  std::vector<Gap> gaps_;
  // The margins of the rows in twips.
  std::vector<std::pair<QLayout*, QMargins>> rowMargins_;
  QVBoxLayout* form_ = nullptr;      // the whole form, centred in the window by its margins
  // The heights of the navigation bar (whichever of its widgets show) and of the title row.
  QSpacerItem* barHeight_ = nullptr;
  QSpacerItem* titleHeight_ = nullptr;
  QGridLayout* statusRow_ = nullptr;  // the status line with the play clock over its right end
  QSize formBase_;                   // the form at scale 1, in pixels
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
  std::vector<int> drawnWrong_;
  bool boardDrawn_ = false;
  Demonstration demonstration_;  // "Auto (with pause)", while it runs
  std::string ratedPuzzle_;         // what the rated puzzle posed, place by place
  bool ratedWhileEditing_ = false;  // the rating line was written for Edit Puzzle
  bool differencesMarked_ = false;  // Show Two Solutions marked the cells where they differ
  SinglePuzzleDialog* singleDialog_ = nullptr;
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
  // A dark scheme darkens the whole program (the menus, the pad, the dialogs): the desktop's
  // own palette is kept to go back to.
  bool darkened_ = false;
  QPalette desktopPalette_;
  std::string fileAfterStart_;
  bool pausedByPlayer_ = false;
  bool leftForAnother_ = false;   // another program has the focus
  bool progressFailed_ = false;   // the last write of the progress failed
  BoardBefore progressWritten_;   // the board as the progress was last written
};

}  // namespace melnoka::ui
