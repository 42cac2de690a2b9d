// The print dialog, the two print commands and the overview window, in the main window on the
// offscreen platform: the dialog's controls and checks, PDF files written through the file
// request, thumbnails, the page walk by the buttons, and the mouse picks.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "support/board_text.h"
#include "controls/box_control.h"
#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "puzzlefile/navigation.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"

using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::ui::OverviewWindow;
using melnoka::ui::PrintDialog;
using melnoka::ui::MainWindow;
using melnoka::ui::PrinterChoice;

namespace {

// n 3 x 3 records titled "Title k", the k-th with k given in its centre when k is a digit.
std::string Records(int n) {
  std::string all;
  for (int k = 1; k <= n; ++k) {
    const char centre = k <= 3 ? char('0' + k) : '.';
    all += "#" + std::to_string(k) + "\r\nTitle " + std::to_string(k) + ", more\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n.." +
           centre + "..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n";
  }
  return all;
}

// n records of an N x N puzzle with a few givens and signs of each kind.
std::string SizedRecords(int N, int n) {
  const int L = 2 * N - 1;
  std::string all;
  for (int k = 1; k <= n; ++k) {
    all += "#" + std::to_string(k) + "\r\nSize " + std::to_string(N) + "\r\n" + std::to_string(N) + " 4 3\r\n";
    for (int r = 1; r <= L; ++r) {
      std::string puzzle(L, '.'), solution(L, '.');
      for (int c = 1; c <= L; c += 2)
        if (r % 2 == 1) solution[c - 1] = char('1' + ((r / 2 + c / 2) % N));
      if (r == 1) puzzle[0] = '1', puzzle[1] = '<', puzzle[L - 1] = solution[L - 1];
      if (r == 2) puzzle[0] = 'v', puzzle[L - 1] = '^';
      if (r == L) puzzle[L - 2] = '>', puzzle[0] = solution[0];
      all += puzzle + "|" + solution + "\r\n";
    }
  }
  return all;
}

// True when a pixel within a pixel of p has about the colour c.
bool ColourNear(const QImage& image, QPoint p, QColor c) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const QColor got = image.pixelColor(p + QPoint(dx, dy));
      if (std::abs(got.red() - c.red()) + std::abs(got.green() - c.green()) + std::abs(got.blue() - c.blue()) < 40)
        return true;
    }
  return false;
}

std::string Head(const QString& path, int n) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "";
  return f.read(n).toStdString();
}

template <typename T>
T* Find(QWidget* parent = nullptr) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && (!parent || t->parent() == parent)) return t;
  return nullptr;
}

// A pointer move over the window's surface, as the window system delivers it.
void Move(QWidget* w, const QPoint& at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

}  // namespace

class PrintWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;
  QString app;

  void Open(int puzzles, const std::string& content = "") {
    home = std::make_unique<WindowFixture>();
    app = home->app;
    std::ofstream(QString(app + "puzzles.fut").toStdString(), std::ios::binary)
        << (content.empty() ? Records(puzzles) : content);
    port = std::make_unique<ScriptedPort>();
    w = std::make_unique<MainWindow>(port.get());
    QVERIFY(home->Show(*w));
    port->messages.clear();
    port->log.clear();
    PrinterChoice::Program().installed = [] { return QStringList(); };
    PrinterChoice::Program().Select(QString());
  }
  // Runs `inside` once the modal window of type T is up.
  template <typename T>
  void WhenShown(const std::function<void(T*)>& inside) {
    QTimer::singleShot(0, [this, inside] {
      T* t = Find<T>(w.get());
      QVERIFY(t);
      inside(t);
      // A failed check leaves no window waiting for a click that never comes.
      if (t->isVisible()) t->reject();
    });
  }

 private slots:
  void cleanup() {
    w.reset();
    PrinterChoice::Program().installed = {};
    melnoka::ui::FNDialog::SetDialogHook({});
  }

  void dialogControlsAndPrinters() {
    Open(5);
    PrinterChoice printers;
    printers.installed = [] { return QStringList{"Office", "Lab"}; };
    PrintDialog f(w->state(), printers);
    QCOMPARE(f.windowTitle(), QStringLiteral("Print Puzzles From File"));
    QCOMPARE(f.whatFrame->title(), QStringLiteral("Print What"));
    QCOMPARE(f.whatFrame->toolTip(), QStringLiteral("Print puzzles or solutions from file"));
    QCOMPARE(f.perPageFrame->toolTip(), QStringLiteral("Grids per page"));
    QCOMPARE(f.printerFrame->toolTip(), QStringLiteral("Select a printer for output"));
    QCOMPARE(f.fileFrame->title(), QStringLiteral("Puzzles File"));
    QCOMPARE(f.rangeFrame->title(), QStringLiteral("Puzzles Numbers to Print"));
    QCOMPARE(f.rangeFrame->toolTip(), QStringLiteral("Specify start and end puzzle numbers"));
    QCOMPARE(f.printButton->toolTip(), QStringLiteral("Print puzzles and exit"));
    QCOMPARE(f.cancelButton->toolTip(), QStringLiteral("Take no action and exit"));
    QStringList per;
    for (auto* o : f.perPageButtons) per << o->text();
    QCOMPARE(per, (QStringList{"1", "2", "4", "6", "15", "24"}));
    QStringList items;
    for (int i = 0; i < f.printerChooser->count(); ++i) items << f.printerChooser->itemText(i);
    QCOMPARE(items, (QStringList{"Office", "Lab", PrinterChoice::PdfEntry()}));
    QCOMPARE(f.printerChooser->currentText(), QStringLiteral("Office"));
    QCOMPARE(f.fileBox->text(), app + "puzzles.fut");
    QCOMPARE(f.fromBox->text(), QStringLiteral("1"));
    QCOMPARE(f.toBox->text(), QStringLiteral("5"));

    // A file without puzzles is refused and the previous one kept; one with puzzles is taken.
    std::ofstream(QString(app + "empty.fut").toStdString()) << "";
    std::ofstream(QString(app + "two.fut").toStdString(), std::ios::binary) << Records(2);
    QStringList answers{app + "empty.fut", app + "two.fut"};
    melnoka::ui::FNDialog::SetDialogHook([&](const melnoka::ui::FileDialogRequest& r) {
      [&] { QVERIFY(!r.Save); }();
      return answers.takeFirst();
    });
    f.PickFile(1, 0, 0, 0);
    QCOMPARE(port->messages, std::vector<std::string>{"No puzzles in this file: " + (app + "empty.fut").toStdString()});
    QCOMPARE(f.fileBox->text(), app + "puzzles.fut");
    f.PickFile(1, 0, 0, 0);
    QCOMPARE(f.fileBox->text(), app + "two.fut");
    QCOMPARE(f.fileBox->toolTip(), app + "two.fut");
    QCOMPARE(f.toBox->text(), QStringLiteral("2"));

    // "Print" checks the range and stays; the chosen printer and orientation stay in force.
    f.toBox->setText("3");
    f.printerChooser->setCurrentIndex(1);
    f.perPageButtons[5]->setChecked(true);
    f.Print();
    QCOMPARE(port->messages.back(), std::string("Invalid from or to puzzle number"));
    QCOMPARE(printers.CurrentName(), QStringLiteral("Lab"));
    QCOMPARE(printers.Orientation(), melnoka::kLandscape);

    // Without printers the list offers the PDF entry alone, chosen.
    PrinterChoice none;
    none.installed = [] { return QStringList(); };
    PrintDialog g(w->state(), none);
    QCOMPARE(g.printerChooser->count(), 1);
    QCOMPARE(g.printerChooser->currentText(), PrinterChoice::PdfEntry());
  }

  // The pages are drawn on a thread of their own from a board of their own: the player's
  // numbers and what Undo would take back stay as they were.
  void printFromFileWritesAPdfAndKeepsTheBoard() {
    Open(5);
    auto& s = w->state();
    QVERIFY(w->RunCommand([&] { melnoka::OnNavigationButton(s, 2); }));
    QCOMPARE(s.PuzzleNow, 2);
    const int cell = s.CellIndex[1][1];
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(cell));
    QTest::keyClick(w->boardView, Qt::Key_1);
    QCOMPARE(melnoka::PlayersText(melnoka::testing::PlaceAt(s, cell)), std::string("1"));
    const auto places = s.Board.places;
    const auto undo = s.Edits;
    QVERIFY(!undo.empty());
    const QString pdf = app + "out";  // the extension is added
    port->fileNames = {pdf.toStdString()};
    WhenShown<PrintDialog>([](PrintDialog* f) {
      f->fromBox->setText("2");
      f->toBox->setText("5");
      f->whatButtons[1]->setChecked(true);
      f->perPageButtons[1]->setChecked(true);
      f->printButton->click();
    });
    w->Action("printFromFile")->trigger();
    QTRY_COMPARE(port->messages, std::vector<std::string>{"Done"});
    QCOMPARE(port->pickerModes, std::vector<std::string>{"SAVE"});
    QCOMPARE(port->pickerRequests[0].FileTypes, std::string("*.pdf"));
    QCOMPARE(Head(pdf + ".pdf", 5), std::string("%PDF-"));
    QCOMPARE(s.PuzzleNow, 2);
    QCOMPARE(w->titleBox->text(), QStringLiteral("Title 2"));
    QCOMPARE(melnoka::PlayersText(melnoka::testing::PlaceAt(s, cell)), std::string("1"));
    QVERIFY(s.Board.places == places);
    QVERIFY(s.Edits == undo);

    // Replacing it asks first; No leaves it alone and prints nothing.
    const std::string before = Head(pdf + ".pdf", 1 << 20);
    port->fileNames = {(pdf + ".pdf").toStdString()};
    port->answers = {false};
    WhenShown<PrintDialog>([](PrintDialog* f) { f->printButton->click(); });
    w->Action("printFromFile")->trigger();
    QCOMPARE(port->questions.back(), "OverWrite file: " + (pdf + ".pdf").toStdString() + " ?");
    QCOMPARE(port->messages.size(), std::size_t(1));
    QCOMPARE(Head(pdf + ".pdf", 1 << 20), before);

    // Cancel in the dialog: nothing at all.
    WhenShown<PrintDialog>([](PrintDialog* f) { f->cancelButton->click(); });
    w->Action("printFromFile")->trigger();
    QCOMPARE(port->messages.size(), std::size_t(1));
  }

  // Cancel in the progress window stops the print at its next full page; what was drawn is
  // handed over, and the window was free meanwhile.
  void cancelStopsAPrintFromFile() {
    const int records = 3000;
    Open(records);
    const QString pdf = app + "long.pdf";
    port->fileNames = {pdf.toStdString()};
    WhenShown<PrintDialog>([](PrintDialog* f) { f->printButton->click(); });
    w->Action("printFromFile")->trigger();
    auto* f = w->findChild<PrintDialog*>();
    QVERIFY(f && f->Printing());
    QVERIFY(f->ProgressWindow());
    QPushButton* cancel = f->ProgressWindow()->findChild<QPushButton*>();
    QVERIFY(cancel);
    cancel->click();
    QSignalSpy ended(f, &PrintDialog::PrintEnded);
    QVERIFY(ended.wait(60000));
    QCOMPARE(port->messages, std::vector<std::string>{"Done"});
    QVERIFY(!f->Printing());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int pages = file.readAll().count("/Type /Page\n");
    QVERIFY2(pages >= 1 && pages < records, std::to_string(pages).c_str());
  }

  void printCurrentPuzzle() {
    Open(3);
    QVERIFY(w->Action("printCurrent")->isEnabled());
    port->answers = {false};
    w->Action("printCurrent")->trigger();
    QVERIFY(port->pickerModes.empty());
    const QString pdf = app + "current.pdf";
    port->answers = {true};
    port->fileNames = {pdf.toStdString()};
    auto& s = w->state();
    const auto places = s.Board.places;
    const auto undo = s.Edits;
    w->Action("printCurrent")->trigger();
    QCOMPARE(port->questions.back(), std::string("Print Puzzle and its solution?"));
    // The page is drawn on a thread of its own from a copy of the board: the window goes on.
    QTRY_COMPARE(port->messages, std::vector<std::string>{"Done"});
    QCOMPARE(Head(pdf, 5), std::string("%PDF-"));
    QVERIFY(s.Board.places == places);
    QVERIFY(s.Edits == undo);
    // The file request cancelled: no message, no file.
    port->answers = {true};
    port->fileNames = {""};
    w->Action("printCurrent")->trigger();
    QCOMPARE(port->messages.size(), std::size_t(1));
  }

  // Print to PDF file takes the program's one road for writing: the puzzle file the page comes
  // from is refused (here through a link), and a named pipe is reported with the reason and
  // left a pipe.
  void printToPdfRefusesItsInputAndWhatIsNotAFile() {
    Open(3);
    const std::string puzzles = (app + "puzzles.fut").toStdString(), link = (app + "link.pdf").toStdString(),
                      fifo = (app + "fifo.pdf").toStdString();
    const std::string before = Head(app + "puzzles.fut", 1 << 20);
    QVERIFY(std::filesystem::exists(puzzles));
    std::filesystem::create_symlink(puzzles, link);
    QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);
    port->answers = {true, true};
    port->fileNames = {link, fifo};
    w->Action("printCurrent")->trigger();
    w->Action("printCurrent")->trigger();
    // The second page is drawn on a thread of its own: its end is said when it is done.
    QTRY_COMPARE(port->messages, (std::vector<std::string>{"Input and output files cannot be same",
                                                       "Error writing to file: " + fifo + "\r\nIt is not a regular file"}));
    QCOMPARE(Head(app + "puzzles.fut", 1 << 20), before);
    QVERIFY(std::filesystem::is_fifo(fifo));
    QVERIFY(std::filesystem::is_symlink(link));
  }

  void overviewPagesAndPicks() {
    Open(6);
    auto& s = w->state();
    s.Edits.undo.emplace_back();
    s.Board.title += " (edited)";  // a puzzle edited here, in no file
    port->answers = {true};  // "Discard all changes?" before the pick replaces the board
    WhenShown<OverviewWindow>([&](OverviewWindow* f) {
      QCOMPARE(f->windowTitle(), QStringLiteral("Total Puzzles = 6"));
      QCOMPARE(f->infoLabel->text(), QStringLiteral("Left-Click to see Title.  Right-click to select puzzle"));
      QCOMPARE(f->buttons[4]->ToolTipText(), QStringLiteral("Random puzzle"));
      // First, Previous, Random, Next, Last from left to right.
      QStringList byPlace;
      for (int i : {1, 0, 4, 2, 3}) byPlace << QString::number(f->buttons[i]->x());
      QCOMPARE(byPlace, QStringList({"0", "26", "52", "78", "104"}));
      // Page 1 is drawn before the window shows: the top left frame is there, the bottom right too.
      const QImage img = f->Surface();
      const qreal r = img.devicePixelRatio();
      QVERIFY(img.pixelColor(QPoint(int(50 / 15.0 * r), int(1000 / 15.0 * r))).alpha() > 0);
      QVERIFY(img.pixelColor(QPoint(int(3650 / 15.0 * r), int(5000 / 15.0 * r))).alpha() > 0);
      f->OnButton(2);
      QCOMPARE(f->Overview().OverviewFirst, 5);
      // A left click names the puzzle with its title cut at the comma; an empty place does nothing.
      Move(f, QPoint(int(1000 / 15.0), int(1000 / 15.0)));
      QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(int(1000 / 15.0), int(1000 / 15.0)));
      QCOMPARE(f->infoLabel->text(), QStringLiteral("P#5 Title 5"));
      Move(f, QPoint(int(4000 / 15.0), int(4000 / 15.0)));
      QTest::mouseClick(f, Qt::RightButton, {}, QPoint(int(4000 / 15.0), int(4000 / 15.0)));
      QVERIFY(f->isVisible());
      QCOMPARE(f->infoLabel->text(), QStringLiteral("P#5 Title 5"));
      f->OnButton(1);
      QCOMPARE(f->infoLabel->text(), QString());
      // A right click on the top right thumbnail shows puzzle 2 and closes the overview.
      Move(f, QPoint(int(4000 / 15.0), int(1000 / 15.0)));
      QTest::mouseClick(f, Qt::RightButton, {}, QPoint(int(4000 / 15.0), int(1000 / 15.0)));
    });
    w->Action("view")->trigger();
    QCOMPARE(s.PuzzleNow, 2);
    QCOMPARE(w->titleBox->text(), QStringLiteral("Title 2"));
    QCOMPARE(port->questions, std::vector<std::string>{"Discard all changes?"});
    port->questions.clear();

    // "Print this screen?": No does nothing, Yes prints the window through the PDF route.
    const QString pdf = app + "screen.pdf";
    port->answers = {false, true};
    port->fileNames = {pdf.toStdString()};
    WhenShown<OverviewWindow>([&](OverviewWindow* f) {
      QCOMPARE(f->Overview().OverviewFirst, 1);
      // Opened again: the instructions again, not the last visit's pick.
      QCOMPARE(f->infoLabel->text(), QStringLiteral("Left-Click to see Title.  Right-click to select puzzle"));
      f->OnButton(6);
      f->OnButton(6);
      f->OnButton(5);
    });
    w->Action("view")->trigger();
    QCOMPARE(port->questions, (std::vector<std::string>{"Print this screen?", "Print this screen?"}));
    QCOMPARE(port->messages, std::vector<std::string>{"Done"});
    QCOMPARE(Head(pdf, 5), std::string("%PDF-"));
    const QByteArray dir = qgetenv("MELNOKA_SHOT_DIR");
    if (!dir.isEmpty()) QFile::copy(pdf, QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("overview-print.pdf")));
  }

  // The overview and the print dialog in a light and a dark scheme, for 3 x 3 and 9 x 9 files.
  // Set MELNOKA_SHOT_DIR to a folder to keep the pictures for a look by eye.
  void looks_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("size");
    for (const char* scheme : {"default", "midnight"})
      for (int size : {3, 9}) QTest::addRow("%s-%d", scheme, size) << QString::fromLatin1(scheme) << size;
  }
  void looks() {
    QFETCH(QString, scheme);
    QFETCH(int, size);
    Open(0, SizedRecords(size, 6));
    const int at = w->schemeChooser->findText(scheme);
    QVERIFY(at >= 0);
    emit w->schemeChooser->activated(at);
    const QByteArray dir = qgetenv("MELNOKA_SHOT_DIR");
    auto& s = w->state();
    WhenShown<OverviewWindow>([&](OverviewWindow* f) {
      QCoreApplication::processEvents();
      const QImage image = f->grab().toImage();
      if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("overview-%1-%2.png").arg(scheme).arg(size)));
      // The window takes the scheme's background; the first number box of the top left thumbnail
      // is near-black and its neighbour gap light grey (light and dim on a dark background), and
      // the last box of the layout is there.
      QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), melnoka::ui::ToQColor(s.SchemeColours[2]));
      const double r = image.width() / 6912.0;
      const int L = 2 * size - 1;
      // A smaller board is centred in the room of the largest.
      const int shift = (17 - L) * 175 / 2;
      auto box = [&](int i, int j) {
        return QPoint(int((150 + shift + (j - 1) * 175) * r), int((600 + shift + (i - 1) * 175 + 80) * r));
      };
      const QColor back = melnoka::ui::ToQColor(s.SchemeColours[2]);
      const bool dark = back.lightnessF() < 0.3;
      const QColor number = dark ? melnoka::ui::ReadableTextOn(back) : QColor(20, 20, 20);
      QVERIFY(ColourNear(image, box(1, 1), number));
      QVERIFY(ColourNear(image, box(2, 2), dark ? QColor(100, 100, 100) : QColor(200, 200, 200)));
      QVERIFY(ColourNear(image, box(L, L), number));
      f->OnButton(5);
    });
    w->Action("view")->trigger();
    if (size == 9) {
      PrinterChoice printers;
      printers.installed = [] { return QStringList{"Office"}; };
      PrintDialog f(s, printers, w.get());
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      const QImage form = f.grab().toImage();
      if (!dir.isEmpty()) form.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("form5-%1.png").arg(scheme)));
      QCOMPARE(form.pixelColor(2, form.height() - 2), melnoka::ui::ToQColor(s.SchemeColours[2]));
      f.hide();
    }
  }
};

QTEST_MAIN(PrintWindowsTest)
#include "print_windows_test.moc"
