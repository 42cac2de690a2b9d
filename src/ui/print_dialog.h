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
#include <memory>

#include "core/program_state.h"
#include "print/print_commands.h"

namespace melnoka::ui {

class FNDialog;
class PrinterChoice;
class QtPagePainter;

class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  PrintDialog(melnoka::ProgramState& s, PrinterChoice& printers, QWidget* parent = nullptr);
  // A print still running is stopped at its next full page, and waited for.
  ~PrintDialog() override;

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

  // Prints the range on p on a thread of its own, from a board of its own, and returns at once:
  // the window goes on meanwhile, a progress window with Cancel comes up if it takes a while,
  // and at the end "Done" (or why the document was not handed over) is said and PrintEnded
  // is sent. Only one print runs at a time.
  void StartPrint(std::unique_ptr<QtPagePainter> p, const melnoka::PrintRange& range);
  // The same for Print > Current Puzzle: its page drawn on p from a copy of the board taken now.
  void StartCurrentPrint(std::unique_ptr<melnoka::PagePainter> p);
  bool Printing() const { return running_ != nullptr; }
  // The progress window of the running print, or null.
  QWidget* ProgressWindow() const;

 signals:
  void PrintEnded();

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
  class Running;
  std::unique_ptr<Running> running_;
  void EndPrint();
};

// Print > Puzzles from File: the dialog, then the range on the chosen printer, printed on a
// thread of its own (see PrintDialog::StartPrint). While a print runs, its progress window is
// brought up instead.
void PrintFromFile(melnoka::ProgramState& s, PrintDialog& dialog, PrinterChoice& printers);
// Print > Current Puzzle: the question and the document, then the page printed on a thread of
// its own from a copy of the board (see PrintDialog::StartCurrentPrint), the window going on
// meanwhile. While a print runs, its progress window is brought up instead.
void PrintCurrent(melnoka::ProgramState& s, PrintDialog& dialog, PrinterChoice& printers);

}  // namespace melnoka::ui
