// The sort dialog of File > Sort: the source and output files, the criterion,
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

class SortDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SortDialog(melnoka::ProgramState& s, QWidget* parent = nullptr);

  // The controls as the sort reads them.
  melnoka::SortDialogState Settings() const;
  bool Sorting() const { return sorting_; }

  // Colours the dialog from the scheme (also done each time it becomes active).
  void ApplyScheme();

  QGroupBox* sourceFrame = nullptr;  // "Source Puzzles File"
  QLineEdit* sourceFileBox = nullptr;
  FNDialog* sourcePicker = nullptr;
  QGroupBox* outputFrame = nullptr;  // "Output File Name"
  QLineEdit* outputFileBox = nullptr;
  FNDialog* outputPicker = nullptr;
  QGroupBox* criterionFrame = nullptr;  // "Sort Criteria"
  std::array<QRadioButton*, 4> criterionButtons{};
  QGroupBox* orderFrame = nullptr;  // "Sort Order"
  std::array<QRadioButton*, 3> orderButtons{};
  QGroupBox* numbersFrame = nullptr;  // "Puzzle#s"
  QCheckBox* renumberBox = nullptr;
  QLabel* firstNumberLabel = nullptr;
  QLineEdit* firstNumberBox = nullptr;
  QPushButton* sortButton = nullptr;  // "Sort"
  QPushButton* cancelButton = nullptr;  // "Cancel"
  QLabel* progressLabel = nullptr;

 public slots:
  void StartSort();
  void CancelSort();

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
void SortFile(melnoka::ProgramState& s, QWidget* owner);

}  // namespace melnoka::ui
