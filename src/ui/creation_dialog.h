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
};

// The "Multiple Puzzles" command: asks with the dialog and, on "Create", runs the batch.
// Returns the number of puzzles added to the file.
int RunMultiplePuzzles(melnoka::ProgramState& s, CreationDialog& dialog);

}  // namespace melnoka::ui
