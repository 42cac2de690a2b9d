// The bitmap export: the picture's size, the board in it exactly as the window shows it, and
// the Save As commands of the window from the menu to the file.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTest>
#include <memory>

#include "draw/board_look.h"
#include "support/board_text.h"
#include "support/created_puzzle.h"
#include "creator/generator.h"
#include "draw/bitmap_export.h"
#include "edit/cell_edit.h"
#include "edit/scheme_chooser.h"
#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/commands.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/digit_pad.h"

using melnoka::testing::ReadBytes;
using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::ui::MainWindow;

namespace {

QColor Rgb(melnoka::Colour c) { return QColor(melnoka::RedOf(c), melnoka::GreenOf(c), melnoka::BlueOf(c)); }

}  // namespace

class BitmapExportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;

  void Open(const QString& scheme) {
    home = std::make_unique<WindowFixture>();
    port = std::make_unique<ScriptedPort>();
    w = std::make_unique<MainWindow>(port.get());
    QVERIFY(home->Show(*w));
    const int at = w->schemeChooser->findText(scheme);
    QVERIFY(at >= 0);
    emit w->schemeChooser->activated(at);
    port->log.clear();
    port->messages.clear();
  }

  // A new puzzle of the size on the board.
  void NewPuzzle(int size) {
    auto& s = w->state();
    bool made = false;
    w->RunCommand([&] {
      melnoka::NewGrid(s, size - 3);
      made = melnoka::testing::CreateAPuzzle(s);
    });
    QVERIFY(made);
  }

  QString Path(const QString& name) const { return home->dir.path() + "/" + name; }

 private slots:
  void cleanup() {
    w.reset();
    port.reset();
    home.reset();
  }

  // Numbers typed in and candidates in a light scheme; the cell colour and the solution shown
  // in a dark one. Every pixel of the picture below its band is the window's own.
  void showsTheBoardAsTheWindowDoes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("3 light") << 3 << "default" << false << QSize(143, 173);
    QTest::newRow("6 dark") << 6 << "night" << true << QSize(278, 302);
    QTest::newRow("9 light") << 9 << "soft" << false << QSize(413, 431);
    QTest::newRow("9 dark") << 9 << "midnight" << true << QSize(413, 431);
  }

  void showsTheBoardAsTheWindowDoes() {
    QFETCH(int, size);
    QFETCH(QString, scheme);
    QFETCH(bool, solution);
    QFETCH(QSize, pixels);
    Open(scheme);
    NewPuzzle(size);
    auto& s = w->state();
    int typed = -1;
    w->RunCommand([&] {
      if (solution) {
        melnoka::ToggleCellColour(s);
        melnoka::ShowSolution(s);
        return;
      }
      melnoka::PrepareSolve(s);
      for (int i = 0; i <= s.LastCell && typed < 0; ++i)
        if (s.CellKind[i] == 1 && !melnoka::CountsAsGiven(melnoka::testing::PlaceAt(s, i))) typed = i;
      melnoka::testing::PutSolvers(s, typed, melnoka::testing::SolutionAt(s, typed));
    });
    w->SyncFromModel();
    w->boardView->setSelected(-1);  // the keyboard's frame is the window's alone
    QCoreApplication::processEvents();

    const QImage picture = melnoka::ui::BoardPicture(s, w->windowColours(), 1.0, w->palette(), w->font())
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), pixels);
    const QImage window = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QWidget* client = w->centralWidget();
    const int statusTop = client->mapTo(w.get(), QPoint(0, 0)).y() + 6792 / 15;
    const QPoint shift = w->boardView->CentringShift().toPoint();
    QCOMPARE(shift.isNull(), size == 9);
    int compared = 0;
    for (int y = 30; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // The picture shows the client area from pixel (1, 52) on, 30 pixels down, where the
        // window has moved a smaller board to the middle of the board area.
        const QPoint at = client->mapTo(w.get(), QPoint(x + 1, y - 30 + 52) + shift);
        if (!client->rect().contains(QPoint(x + 1, y + 22) + shift) || at.y() >= statusTop) continue;
        // The digit pad beside the board is the window's alone.
        if (w->digitPad->geometry().contains(QPoint(x + 1, y + 22) + shift)) continue;
        if (picture.pixel(x, y) != window.pixel(at)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs from the window's").arg(x).arg(y)));
        }
        ++compared;
      }
    }
    QVERIFY(compared > picture.width() * (picture.height() - 60));

    // The band and the corner beyond the window carry the background; a number cell's face
    // inside its raised edges, clear of the centred digit, has the cell's colour.
    QVERIFY(w->windowColours());
    const QColor back = Rgb((*w->windowColours())[2]);
    QCOMPARE(QColor(picture.pixel(picture.width() - 2, 28)), back);
    QCOMPARE(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)), back);
    const int cell = typed >= 0 ? typed : s.LastCell;
    const QRect r = melnoka::ui::BoardCellRect(s, 52 * 15, cell).translated(-1, 30).toRect();
    for (int y = r.top() + 4; y < r.top() + 7; ++y)
      for (int x = r.left() + 4; x < r.left() + 7; ++x) QCOMPARE(QColor(picture.pixel(x, y)), Rgb(melnoka::ui::LookOf(s, cell).back));
    if (solution) QCOMPARE(Rgb(melnoka::ui::LookOf(s, cell).back), Rgb(s.SchemeColours[5]));

    const QByteArray shots = qgetenv("MELNOKA_SHOT_DIR");
    if (!shots.isEmpty())
      picture.save(QStringLiteral("%1/bitmap-%2-%3.png").arg(QString::fromLocal8Bit(shots)).arg(size).arg(scheme));
  }

  // Twice the pixels on a screen of twice the density.
  void scalesWithThePixelDensity() {
    Open("default");
    NewPuzzle(3);
    const QImage picture = melnoka::ui::BoardPicture(w->state(), w->windowColours(), 2.0, w->palette(), w->font());
    QCOMPARE(picture.size(), QSize(287, 347));
  }

  // Each Save As item of the window writes its file and says where.
  void saveAsItemsWriteTheirFiles_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("title");  // of the file request
    QTest::newRow("text") << "saveAsText" << "*.txt|Text Files" << "Puzzle saved as text file:\r\n" << "Save Text File As";
    QTest::newRow("xls") << "saveAsXls" << "*.xls|Excel Files" << "Puzzle saved as XLS File:\r\n" << "Save XLS File As";
    QTest::newRow("bitmap") << "saveAsBitmap" << "*.bmp|Image Files" << "Image saved to file: " << "Save Bitmap As";
  }

  void saveAsItemsWriteTheirFiles() {
    QFETCH(QString, item);
    QFETCH(QString, types);
    QFETCH(QString, saved);
    QFETCH(QString, title);
    Open("default");
    const QString out = Path("out");
    port->fileNames = {out.toStdString()};
    QVERIFY(w->Action(item.toStdString())->isEnabled());
    w->Action(item.toStdString())->trigger();
    QCOMPARE(QString::fromStdString(port->log.at(0)), "file: " + title + "|" + types + "|SAVE");
    QCOMPARE(port->messages, (std::vector<std::string>{(saved + out).toStdString()}));
    QVERIFY(QFileInfo(out).size() > 0);
    QVERIFY(!w->CommandRunning());
  }

  // The bitmap keeps the rules of every export: nothing on Cancel or No, the old file kept and
  // the failure reported when the file cannot be written.
  void bitmapNeverLosesAFile() {
    Open("default");
    NewPuzzle(4);
    const QString out = Path("kept.bmp");
    {
      QFile f(out);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("old");
    }
    port->fileNames = {"", out.toStdString(), out.toStdString(), "/dev/full"};
    port->answers = {false, true, true};
    for (int k = 0; k < 2; ++k) w->Action("saveAsBitmap")->trigger();
    QCOMPARE(ReadBytes(out), std::string("old"));
    QVERIFY(port->messages.empty());
    w->Action("saveAsBitmap")->trigger();
    const QImage saved(out);
    QCOMPARE(saved.size(), QSize(188, 216));
    w->Action("saveAsBitmap")->trigger();
    QCOMPARE(port->messages.back(), std::string("Error writing to file: /dev/full\r\nIt is not a regular file"));
    QVERIFY(!port->busy);
    QCOMPARE(QDir(home->dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.bmp"}));
  }
};

QTEST_MAIN(BitmapExportTest)
#include "bitmap_export_test.moc"
