// The program's current printer: the system's printers (CUPS, through Qt), the one chosen in
// the print dialog with its orientation, kept for later prints; and "Print to PDF file…", which
// stands in where there is no printer or when it is chosen.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/program_state.h"
#include "draw/qt_page_painter.h"

class QPrinter;

namespace melnoka::ui {

class PrinterChoice {
 public:
  // The choice of this run of the program.
  static PrinterChoice& Program();

  static QString PdfEntry();  // "Print to PDF file…"

  PrinterChoice();
  ~PrinterChoice();

  // The device names of the installed printers in the system's order, then the PDF entry.
  QStringList DeviceNames() const;
  // The current printer's device name: the one chosen, else the system's default printer,
  // else the PDF entry.
  QString CurrentName() const;
  void Select(const QString& deviceName);
  int Orientation() const { return orientation_; }
  void SetOrientation(int orientation) { orientation_ = orientation; }

  // Opens a job on the current printer. For the PDF entry the file is asked for through the
  // program's port (and an existing file is replaced only when the user agrees); the puzzle
  // file the pages come from (source) is refused as the PDF file. Null when the user cancelled
  // or the file was refused.
  std::unique_ptr<QtPagePainter> Open(melnoka::ProgramState& s, const std::string& source = {});

  // The installed printers' names (tests replace it; empty brings the system's list back).
  std::function<QStringList()> installed;

 private:
  QStringList Installed() const;
  QString chosen_;
  int orientation_ = melnoka::kPortrait;
};

}  // namespace melnoka::ui
