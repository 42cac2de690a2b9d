// The sort dialog of File > Sort (window SortForm): the source and output files, the criterion,
// the order, renumbering, and the Sort and Cancel buttons. The sort itself is the engine's.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/program_state.h"
#include "puzzlefile/sorter.h"

namespace melnoka::ui {

class FNDialog;

class SortForm : public QDialog {
  Q_OBJECT

 public:
  explicit SortForm(melnoka::ProgramState& s, QWidget* parent = nullptr);

  // The controls as the sort reads them.
  melnoka::SortDialogState Settings() const;
  bool Sorting() const { return sorting_; }

  // Colours the dialog from the scheme (also done each time it becomes active).
  void ApplyScheme();

  QGroupBox* SourceFrame = nullptr;  // "Source Puzzles File"
  QLineEdit* Text2 = nullptr;
  FNDialog* gf2 = nullptr;
  QGroupBox* OutputFrame = nullptr;  // "Output File Name"
  QLineEdit* Text1 = nullptr;
  FNDialog* gf1 = nullptr;
  QGroupBox* CriteriaFrame = nullptr;  // "Sort Criteria"
  std::array<QRadioButton*, 4> Option1{};
  QGroupBox* OrderFrame = nullptr;  // "Sort Order"
  std::array<QRadioButton*, 3> Option2{};
  QGroupBox* NumbersFrame = nullptr;  // "Puzzle#s"
  QCheckBox* Check1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QPushButton* Command1 = nullptr;  // "Sort"
  QPushButton* Command2 = nullptr;  // "Cancel"
  QLabel* Label2 = nullptr;

 public slots:
  void Command1_MouseUp();
  void Command2_Click();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void PickFile(FNDialog* picker, const QString& title, const QString& mode, QLineEdit* into);

  melnoka::ProgramState& s_;
  melnoka::SortDialogState* running_ = nullptr;  // the sort in progress, if any
  bool sorting_ = false;
};

// File > Sort: shows the dialog modally, then lets pending events run.
void mnusortpuz_Click(melnoka::ProgramState& s, QWidget* owner);

}  // namespace melnoka::ui
