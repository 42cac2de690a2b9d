// The print dialog of "Puzzles from File" (window Form5): the puzzle file, the range of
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
#include "export/print_commands.h"

namespace melnoka::ui {

class FNDialog;
class PrinterChoice;

class Form5 : public QDialog {
  Q_OBJECT

 public:
  Form5(melnoka::ProgramState& s, PrinterChoice& printers, QWidget* parent = nullptr);

  // Shows the dialog modally with the current puzzle file; true with the range on "Print".
  bool Ask(melnoka::PrintRange& range);

  // Fills the printer list and the start values (the dialog's load).
  void Load();
  // Colours the dialog from the scheme (also done each time it becomes active).
  void ApplyScheme();

  QGroupBox* Frame2 = nullptr;  // "Print What"
  std::array<QRadioButton*, 2> Option2{};
  QGroupBox* Frame3 = nullptr;  // "Grids per Page"
  std::array<QRadioButton*, 6> Option1{};
  QGroupBox* Frame5 = nullptr;  // "Printer"
  QComboBox* Combo1 = nullptr;
  QGroupBox* InFileFrame = nullptr;  // "Puzzles File"
  FNDialog* gf1 = nullptr;
  QLineEdit* FileNow = nullptr;
  QGroupBox* Frame1 = nullptr;  // "Puzzles Numbers to Print"
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text2 = nullptr;
  QPushButton* Command1 = nullptr;  // "Print"
  QPushButton* Command2 = nullptr;  // "Cancel"

 public slots:
  void Command1_Click();
  void Command2_Click();
  void gf1_MouseUp(int button, int shift, double x, double y);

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
void mnuprintfile_Click(melnoka::ProgramState& s, Form5& dialog, PrinterChoice& printers);

}  // namespace melnoka::ui
