// The sort dialog of File > Sort: the source and output files, the criterion,
// the order, renumbering, and the Sort and Cancel buttons. The sort itself is the engine's, run
// on a worker thread while the dialog shows its progress.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <thread>

#include "core/program_state.h"
#include "puzzlefile/sorter.h"

namespace melnoka::ui {

class FNDialog;

class SortDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SortDialog(melnoka::ProgramState& s, QWidget* parent = nullptr);
  // A sort still running is cancelled and waited for.
  ~SortDialog() override;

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
  std::array<QRadioButton*, 5> criterionButtons{};
  QGroupBox* orderFrame = nullptr;  // "Sort Order"
  std::array<QRadioButton*, 3> orderButtons{};
  QGroupBox* numbersFrame = nullptr;  // "Puzzle#s"
  QCheckBox* renumberBox = nullptr;
  QLabel* firstNumberLabel = nullptr;
  QLineEdit* firstNumberBox = nullptr;
  QPushButton* sortButton = nullptr;  // "Sort"
  QPushButton* cancelButton = nullptr;  // "Cancel"
  QLabel* progressLabel = nullptr;

  // Runs on the sort's thread after each change the sort tells, given the sort's progress (tests
  // hold the sort there).
  std::function<void(const melnoka::SortProgress&)> onWorkerChange;

 signals:
  // A sort has ended and its closing message was said.
  void SortEnded();

 public slots:
  void StartSort();
  void CancelSort();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  class Progress;
  void PickFile(FNDialog* picker, const QString& title, const QString& mode, QLineEdit* into);
  // What the sort has changed, on the dialog's controls.
  void Show(const QString& count, bool renumber, const QString& firstNumber);
  // The worker is done: joined, and the end said (on the dialog's thread).
  void Finished();

  melnoka::ProgramState& s_;
  bool sorting_ = false;
  melnoka::SortDialogState settings_;  // those of the sort in progress
  std::unique_ptr<melnoka::SortJob> job_;
  std::unique_ptr<Progress> progress_;
  std::thread worker_;
};

// File > Sort: shows the dialog modally; a sort still running when it closes is cancelled.
void SortFile(melnoka::ProgramState& s, QWidget* owner);

}  // namespace melnoka::ui
