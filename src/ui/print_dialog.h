// The print dialog of "Puzzles from File": the puzzle file, the range of
// positions, puzzles or solutions, grids a page and the printer. Its answer is a print range
// or "cancelled".
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/program_state.h"
#include "print/print_commands.h"

namespace melnoka::ui {

class FNDialog;
class PrinterChoice;

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  PrintDialog(melnoka::ProgramState& s, PrinterChoice& printers, QWidget* parent = nullptr);

  // Shows the dialog modally with the current puzzle file; true with the range on "Print".
  bool Ask(melnoka::PrintRange& range);

  // Fills the printer list and the start values (the dialog's load).
  void Load();
  // Colours the dialog from the scheme (also done each time it becomes active).
  void ApplyScheme();

  QGroupBox* whatFrame = nullptr;  // "Print What"
  std::array<QRadioButton*, 2> whatButtons{};
  QGroupBox* perPageFrame = nullptr;  // "Grids per Page"
  std::array<QRadioButton*, 6> perPageButtons{};
  QGroupBox* printerFrame = nullptr;  // "Printer"
  QComboBox* printerChooser = nullptr;
  QGroupBox* fileFrame = nullptr;  // "Puzzles File"
  FNDialog* filePicker = nullptr;
  QLineEdit* fileBox = nullptr;
  QGroupBox* rangeFrame = nullptr;  // "Puzzles Numbers to Print"
  QLabel* fromLabel = nullptr;
  QLineEdit* fromBox = nullptr;
  QLabel* toLabel = nullptr;
  QLineEdit* toBox = nullptr;
  QPushButton* printButton = nullptr;  // "Print"
  QPushButton* cancelButton = nullptr;  // "Cancel"

 public slots:
  void Print();
  void Cancel();
  void PickFile(int button, int shift, double x, double y);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int PerPage() const;

  melnoka::ProgramState& s_;
  PrinterChoice& printers_;
  melnoka::PrintRange range_;
  bool accepted_ = false;
};

// Print > Puzzles from File: the dialog, then the range on the chosen printer.
void PrintFromFile(melnoka::ProgramState& s, PrintDialog& dialog, PrinterChoice& printers);

}  // namespace melnoka::ui
