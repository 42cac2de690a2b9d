/*
 * Settles which printer the next print goes to and opens a job on it. The chosen name and
 * orientation are plain state, and CurrentName checks that name against the installed printers
 * again on every call, so Open works with the printers present at that moment. Open then takes one
 * of two ways: the PDF entry asks for a file and settles it as a target, while a real printer gets
 * a new QPrinter that is handed on to the page painter.
 */
#include "ui/printer_choice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "draw/qt_text.h"
#include "puzzlefile/writer.h"

namespace melnoka::ui {

PrinterChoice& PrinterChoice::Program() {
  // Never destroyed: the choice lasts as long as the program.
  static PrinterChoice* choice = new PrinterChoice;
  return *choice;
}

QString PrinterChoice::PdfEntry() { return QCoreApplication::translate("PrinterChoice", "Print to PDF file\u2026"); }

PrinterChoice::PrinterChoice() = default;
PrinterChoice::~PrinterChoice() = default;

QStringList PrinterChoice::Installed() const {
  if (installed) return installed();
  return QPrinterInfo::availablePrinterNames();
}

QStringList PrinterChoice::DeviceNames() const { return Installed() << PdfEntry(); }

// A chosen printer that has gone from the list is passed over but stays in chosen_, so it counts
// again once it is back.
QString PrinterChoice::CurrentName() const {
  const QStringList printers = Installed();
  if (!chosen_.isEmpty() && (chosen_ == PdfEntry() || printers.contains(chosen_))) return chosen_;
  // With a replaced list the system's default is not consulted, so the answer depends on that list
  // and the choice alone.
  if (!installed) {
    const QString system = QPrinterInfo::defaultPrinterName();
    if (!system.isEmpty() && printers.contains(system)) return system;
  }
  return printers.isEmpty() ? PdfEntry() : printers.front();
}

void PrinterChoice::Select(const QString& deviceName) { chosen_ = deviceName; }

std::unique_ptr<QtPagePainter> PrinterChoice::Open(melnoka::ProgramState& s, const std::string& source) {
  const QString name = CurrentName();
  if (name == PdfEntry()) {
    melnoka::FilePickerSettings picker;
    picker.Title = "Print to PDF File";
    picker.FileTypes = "*.pdf";
    picker.FileTypesName = FromQt(QCoreApplication::translate("PrinterChoice", "PDF Files"));
    picker.DefaultDir = s.AppPath;
    std::string file = s.port().GetFileName(picker, "SAVE");
    if (file.empty()) return nullptr;
    // The ending is compared without regard to case: "grid.PDF" stays as it is, "grid" becomes
    // "grid.pdf" and "grid.v2" becomes "grid.v2.pdf". This comes before SettleTarget so that its
    // checks see the name that will really be written.
    if (file.size() < 4 || QString::fromStdString(file.substr(file.size() - 4)).toLower() != ".pdf") file += ".pdf";
    melnoka::TargetMode mode{};
    if (!melnoka::SettleTarget(s, file, source, MELNOKA_TEXT("Files", "Input and output files cannot be same"), mode)) return nullptr;
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                             : QPageSize::A4);
    return QtPagePainter::ToPdf(file, paper, orientation_, mode);
  }
  // Each job has a printer object of its own: a print of a file may still run when the next
  // print starts.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrinterName(name);
  printer->setOutputFormat(QPrinter::NativeFormat);
  printer->setDocName(QStringLiteral("Melnoka"));
  printer->setPageOrientation(orientation_ == melnoka::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // The message is built while the name is at hand, since the painter receives it as finished
  // text.
  const QString failure = QCoreApplication::translate("PrinterChoice", "Printing failed: %1").arg(name);
  return QtPagePainter::OnPrinter(std::move(printer), FromQt(failure));
}

}  // namespace melnoka::ui
