// The creation dialog of "Multiple Puzzles": grid size, how the givens
// are chosen, a common title, how many puzzles and the output file. Its answer is its answer,
// "Y" for create and "X" for cancelled; the accepted settings go to the batch run.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>
#include <thread>

#include "core/program_state.h"
#include "creator/batch.h"

namespace melnoka::ui {

class FNDialog;

class CreationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CreationDialog(melnoka::ProgramState& s, QWidget* parent = nullptr);

  // Step 1 of "Multiple Puzzles": outputFileBox from the current puzzle file, the caption
  // "Create", tag "X"; shown modally. True when the user chose "Create" with settings
  // that passed the checks.
  bool Ask();

  // The controls as they stand, and what the last accepted "Create" asked for.
  melnoka::CreationSettings Settings() const;
  const melnoka::CreationChoice& Choice() const { return choice_; }

  // Colours the dialog from the scheme (also done each time it becomes active).
  void ApplyScheme();

  // The batch run with the accepted settings: begun on the program's board, the puzzles made
  // and written on a worker thread with a board of its own, so the window stays responsive.
  void StartRun();
  // True from StartRun until EndRun.
  bool Running() const { return job_ != nullptr; }
  // The Cancel button while the run works: it stops at the creator's next check.
  void StopRun();
  // Once Finished came: the board the worker left becomes the program's, and the run ends on
  // it (the shown puzzle read back, the closing message). Returns the puzzles added.
  int EndRun();

  QString answer = QStringLiteral("X");

  QGroupBox* sizeFrame = nullptr;  // "Grid Size"
  QComboBox* sizeChooser = nullptr;
  QGroupBox* uniqueFrame = nullptr;  // "Unique Solution"
  QCheckBox* uniqueBox = nullptr;
  QPushButton* uniqueHelpButton = nullptr;
  QGroupBox* cluesFrame = nullptr;  // "Clues"
  std::array<QRadioButton*, 6> clueButtons{};
  QLineEdit* fixedClueBox = nullptr;
  QLineEdit* exactCluesBox = nullptr;
  QLineEdit* uptoCluesBox = nullptr;
  QComboBox* levelChooser = nullptr;
  QComboBox* difficultyChooser = nullptr;  // "Any" or the difficulty every puzzle is to have
  QGroupBox* titleFrame = nullptr;  // "Puzzle Title"
  QLineEdit* titleBox = nullptr;
  QGroupBox* countFrame = nullptr;  // "Puzzle"
  QCheckBox* displayOnlyBox = nullptr;
  QLineEdit* countBox = nullptr;
  QLabel* countLabel = nullptr;
  QGroupBox* outputFrame = nullptr;  // "Output File"
  FNDialog* outputPicker = nullptr;
  QLineEdit* outputFileBox = nullptr;
  QPushButton* createButton = nullptr;  // "Create"
  QPushButton* cancelButton = nullptr;  // "Cancel"

 signals:
  // The run's window title, busy text or status line changed on the program's board.
  void Progressed();
  // The worker is done: EndRun ends the run.
  void Finished();

 public slots:
  void Create();
  void Cancel();
  void ExplainUnique();
  void PickOutputFile(int button, int shift, double x, double y);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void OnClueOption();
  void OnUniqueToggled();
  void OnDisplayOnlyToggled();
  void OnCountChanged();

  melnoka::ProgramState& s_;
  melnoka::CreationChoice choice_;
  struct Job;
  std::unique_ptr<Job> job_;
  std::thread worker_;

 public:
  ~CreationDialog() override;
};

// The "Multiple Puzzles" command: asks with the dialog and, on "Create", starts the batch run.
void RunMultiplePuzzles(melnoka::ProgramState& s, CreationDialog& dialog);

}  // namespace melnoka::ui
