#include "ui/printer_choice.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "puzzlefile/writer.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

PrinterChoice& PrinterChoice::Program() {
  // Never destroyed: a printer object must not outlive the application object it was made under.
  static PrinterChoice* choice = new PrinterChoice;
  return *choice;
}

QString PrinterChoice::PdfEntry() { return QStringLiteral("Print to PDF file\u2026"); }

PrinterChoice::PrinterChoice() = default;
PrinterChoice::~PrinterChoice() = default;

QStringList PrinterChoice::Installed() const {
  if (installed) return installed();
  return QPrinterInfo::availablePrinterNames();
}

QStringList PrinterChoice::DeviceNames() const { return Installed() << PdfEntry(); }

QString PrinterChoice::CurrentName() const {
  const QStringList printers = Installed();
  if (!chosen_.isEmpty() && (chosen_ == PdfEntry() || printers.contains(chosen_))) return chosen_;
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
    picker.Title = "Melnoka";
    picker.FileTypes = "*.pdf";
    picker.FileTypesName = "PDF Files";
    picker.DefaultDir = s.AppPath;
    std::string file = s.port().GetFileName(picker, "SAVE");
    if (file.empty()) return nullptr;
    if (file.size() < 4 || QString::fromStdString(file.substr(file.size() - 4)).toLower() != ".pdf") file += ".pdf";
    melnoka::TargetMode mode{};
    if (!melnoka::SettleTarget(s, file, source, "Input and output files cannot be same", mode)) return nullptr;
    const QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                             : QPageSize::A4);
    return QtPagePainter::ToPdf(file, paper, orientation_, mode);
  }
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setPrinterName(name);
  printer_->setOutputFormat(QPrinter::NativeFormat);
  printer_->setDocName(QStringLiteral("Melnoka"));
  printer_->setPageOrientation(orientation_ == melnoka::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return QtPagePainter::OnPrinter(*printer_, "Printing failed: " + FromQt(name));
}

}  // namespace melnoka::ui
