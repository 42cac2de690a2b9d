// The creation dialog of "Multiple Puzzles" (window Form3): grid size, how the givens
// are chosen, a common title, how many puzzles and the output file. Its answer is its Tag,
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

class Form3 : public QDialog {
  Q_OBJECT

 public:
  explicit Form3(melnoka::ProgramState& s, QWidget* parent = nullptr);

  // Step 1 of "Multiple Puzzles": FileNow from the current puzzle file, the caption
  // "Create", tag "X"; shown modally. True when the user chose "Create" with settings
  // that passed the checks.
  bool Ask();

  // The controls as they stand, and what the last accepted "Create" asked for.
  melnoka::CreationSettings Settings() const;
  const melnoka::CreationChoice& Choice() const { return choice_; }

  // Colours the dialog from the scheme (also done each time it becomes active).
  void ApplyScheme();

  QString Tag = QStringLiteral("X");

  QGroupBox* Frame5 = nullptr;  // "Grid Size"
  QComboBox* Combo1 = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Unique Solution"
  QCheckBox* Check3 = nullptr;
  QPushButton* Command4 = nullptr;
  QGroupBox* Frame1 = nullptr;  // "Clues"
  std::array<QRadioButton*, 6> Option1{};
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  QComboBox* Combo2 = nullptr;
  QGroupBox* Frame4 = nullptr;  // "Puzzle Title"
  QLineEdit* Text5 = nullptr;
  QGroupBox* Frame3 = nullptr;  // "Puzzle"
  QCheckBox* Check1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* label3 = nullptr;
  QGroupBox* InFileFrame = nullptr;  // "Output File"
  FNDialog* gf1 = nullptr;
  QLineEdit* FileNow = nullptr;
  QPushButton* Command1 = nullptr;  // "Create"
  QPushButton* Command2 = nullptr;  // "Cancel"

 public slots:
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void gf1_MouseUp(int button, int shift, double x, double y);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Option1_Click();
  void Check3_Click();
  void Check1_Click();
  void Text1_Change();

  melnoka::ProgramState& s_;
  melnoka::CreationChoice choice_;
};

// The "Multiple Puzzles" command: asks with the dialog and, on "Create", runs the batch.
// Returns the number of puzzles added to the file.
int RunMultiplePuzzles(melnoka::ProgramState& s, Form3& dialog);

}  // namespace melnoka::ui
