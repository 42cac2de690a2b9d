// The window's look for boards of 3, 6 and 9, with candidates shown and during a paced step.
// Set MELNOKA_SHOT_DIR to a folder to keep the pictures for a look by eye.
#include <QDir>
#include <QImage>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/board_text.h"
#include "support/created_puzzle.h"
#include "controls/box_control.h"
#include "controls/scheme_colour.h"
#include "core/board.h"
#include "creator/generator.h"
#include "edit/cell_edit.h"
#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/commands.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/qt_port.h"
#include "ui/board_view.h"
#include "ui/creation_dialog.h"
#include "ui/main_window.h"
#include "ui/digit_pad.h"
#include "edit/play_aids.h"
#include <QMenu>
#include <QMenuBar>

using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::ui::MainWindow;

class WindowLookTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;
  QSize firstSize;

  void Open() {
    home = std::make_unique<WindowFixture>();
    port = std::make_unique<ScriptedPort>();
    w = std::make_unique<MainWindow>(port.get());
    QVERIFY(home->Show(*w));
  }

  // The picture of the whole window; kept when a folder for pictures is given.
  QImage Shot(const QString& name) {
    w->SyncFromModel();
    QCoreApplication::processEvents();
    QImage image = w->grab().toImage();
    const QByteArray dir = qgetenv("MELNOKA_SHOT_DIR");
    if (!dir.isEmpty()) image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
    return image;
  }

  // Distinct colours seen inside a rectangle of the picture.
  static int Colours(const QImage& image, const QRect& r) {
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); y += 2)
      for (int x = r.left(); x <= r.right(); x += 2) seen.insert(image.pixel(x, y));
    return seen.size();
  }

 private slots:
  void cleanup() {
    w.reset();
    port.reset();
    home.reset();
  }

  void boardsOfEverySizeFitTheStartWindow_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("3") << 3;
    QTest::newRow("6") << 6;
    QTest::newRow("9") << 9;
  }

  void boardsOfEverySizeFitTheStartWindow() {
    QFETCH(int, size);
    Open();
    auto& s = w->state();
    bool made = false;
    w->RunCommand([&] {
      melnoka::NewGrid(s, size - 3);
      s.GridSize = size;
      made = melnoka::testing::CreateAPuzzle(s);
      melnoka::PrepareSolve(s);
    });
    QVERIFY(made);
    QCOMPARE(w->size(), w->minimumSize());  // the window starts at the size of the layout
    const QImage image = Shot(QStringLiteral("board-%1-candidates").arg(size));
    // The last cell lies inside the board view, above the status line.
    const QRectF last = w->boardView->CellRect(s.LastCell);
    QVERIFY(w->boardView->rect().contains(last.toRect()));
    QVERIFY(w->boardView->geometry().bottom() <= w->statusLine->geometry().top());
    // Something is drawn in the first number cell: its face and its candidates.
    const QRect first = w->boardView->CellRect(0).toRect().translated(w->boardView->mapTo(w.get(), QPoint(0, 0)));
    QVERIFY(Colours(image, first.adjusted(2, 2, -2, -2)) > 2);
  }

  void startUpShowsTheFirstSamplePuzzle() {
    Open();
    Shot(QStringLiteral("startup"));
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QVERIFY(w->countLabel->text().startsWith(QStringLiteral(" of ")));
    QVERIFY(!w->titleBox->text().isEmpty());
  }

  void schemesStayReadable_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("cellColour");
    QTest::newRow("default") << "default" << false;
    QTest::newRow("night") << "night" << true;
    QTest::newRow("contrast") << "contrast" << false;
    QTest::newRow("soft") << "soft" << true;
    QTest::newRow("slate") << "slate" << false;
    QTest::newRow("midnight") << "midnight" << true;
    QTest::newRow("ocean") << "ocean" << false;
    QTest::newRow("forest") << "forest" << true;
    QTest::newRow("lavender") << "lavender" << false;
  }

  void schemesStayReadable() {
    QFETCH(QString, scheme);
    QFETCH(bool, cellColour);
    Open();
    auto& s = w->state();
    w->Action("colourScheme")->trigger();
    const int at = w->schemeChooser->findText(scheme);
    QVERIFY(at >= 0);
    w->schemeChooser->setCurrentIndex(at);
    emit w->schemeChooser->activated(at);
    if (cellColour) w->Action("cellColour")->trigger();
    bool made = false;
    w->RunCommand([&] {
      melnoka::NewGrid(s, 2);
      made = melnoka::testing::CreateAPuzzle(s);
      melnoka::PrepareSolve(s);
    });
    QVERIFY(made);
    w->port().ShowStatus("Row= 1, Col= 1, Candidates= 12345");
    w->SyncFromModel();
    Shot(QStringLiteral("scheme-%1").arg(scheme));
    QCOMPARE(QString::fromStdString(s.ColourSchemeFile), scheme + ".col");
    QVERIFY(w->schemeChooser->isVisible());
    QVERIFY(!w->puzzleNumberBox->isVisible());
  }

  // The keyboard's cell carries a frame that stands out from its face, in a light and a dark
  // scheme, on a number cell and on a sign; and a window twice the size draws it twice as large.
  void theKeyboardFrameShows_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("default") << "default";
    QTest::newRow("midnight") << "midnight";
  }

  void theKeyboardFrameShows() {
    QFETCH(QString, scheme);
    Open();
    auto& s = w->state();
    emit w->schemeChooser->activated(w->schemeChooser->findText(scheme));
    w->Action("newGrid(2)")->trigger();  // 5 x 5
    const int number = s.CellIndex[3][3], sign = s.CellIndex[3][4];
    for (int cell : {number, sign}) {
      QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(cell));
      QCOMPARE(w->SelectedCell(), cell);
      const QImage image = Shot(QStringLiteral("keyboard-%1-%2").arg(scheme).arg(cell == number ? "number" : "sign"));
      const QRect r = w->boardView->CellRect(cell).toRect().translated(w->boardView->mapTo(w.get(), QPoint(0, 0)));
      const QColor edge = image.pixelColor(r.left() + 3, r.center().y());
      const QColor face = image.pixelColor(r.center());
      QVERIFY2(std::abs(edge.lightnessF() - face.lightnessF()) > 0.25,
               qPrintable(edge.name() + " on " + face.name()));
    }
    w->resize(w->size() * 2);
    QTRY_VERIFY(w->Scale() > 1.5);
    Shot(QStringLiteral("keyboard-%1-large").arg(scheme));
  }

  // The three context menus and the creation dialog, in a light and a dark scheme.
  void menusAndDialogInLightAndDarkSchemes_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("default") << "default";
    QTest::newRow("midnight") << "midnight";
  }

  void menusAndDialogInLightAndDarkSchemes() {
    QFETCH(QString, scheme);
    Open();
    auto& s = w->state();
    const int at = w->schemeChooser->findText(scheme);
    QVERIFY(at >= 0);
    emit w->schemeChooser->activated(at);
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    bool made = false;
    w->RunCommand([&] {
      made = melnoka::testing::CreateAPuzzle(s);
      melnoka::PrepareSolve(s);
    });
    QVERIFY(made);
    Shot(QStringLiteral("board-9-%1").arg(scheme));

    // Each menu opens beside its cell; the picture is taken while it is up.
    QString shown;
    w->popup = [&](QMenu* menu, const QPoint& pos) -> QAction* {
      menu->popup(pos);
      (void)QTest::qWaitForWindowExposed(menu);
      const QImage image = menu->grab().toImage();
      const QByteArray dir = qgetenv("MELNOKA_SHOT_DIR");
      if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("menu-%1-%2.png").arg(menu->objectName(), scheme)));
      shown = menu->objectName();
      menu->hide();
      return nullptr;
    };
    const int L = s.LayoutSize;
    for (const auto& [cell, menu] : std::vector<std::pair<int, QString>>{
             {0, "numberMenu"}, {1, "horizontalSignMenu"}, {L, "verticalSignMenu"}}) {
      QTest::mousePress(w->boardView, Qt::RightButton, {}, w->boardView->CellCentre(cell));
      QTest::mouseRelease(w->boardView, Qt::RightButton, {}, w->boardView->CellCentre(cell));
      QCOMPARE(shown, menu);
    }

    melnoka::ui::CreationDialog dialog(s, w.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage form = dialog.grab().toImage();
    const QByteArray dir = qgetenv("MELNOKA_SHOT_DIR");
    if (!dir.isEmpty()) form.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("form3-%1.png").arg(scheme)));
    // The dialog takes the scheme's background.
    QCOMPARE(form.pixelColor(2, form.height() - 2), melnoka::ui::ToQColor(s.SchemeColours[2]));
    dialog.hide();
  }

  // A 9 x 9 in play with the pad, marks, the highlight of a selected digit, a refused digit's
  // conflict and a number Check found wrong, in a light and a dark scheme, at the layout's size,
  // at the first window's size and full screen: the board and the pad stay whole in the window.
  void aPuzzleInPlayWithTheAids_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("default") << "default";
    QTest::newRow("midnight") << "midnight";
  }

  void aPuzzleInPlayWithTheAids() {
    QFETCH(QString, scheme);
    Open();
    auto& s = w->state();
    emit w->schemeChooser->activated(w->schemeChooser->findText(scheme));
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    bool made = false;
    w->RunCommand([&] {
      made = melnoka::testing::CreateAPuzzle(s);
      melnoka::StartPlaying(s, {});
    });
    QVERIFY(made);
    // The first open cells of the top row get their solution, the next a wrong digit where the
    // board allows one; then every open cell its marks, and a digit the board refuses.
    int open = 0, wrong = -1, refused = -1, given = -1;
    for (int c = 1; c <= s.LayoutSize; c += 2) {
      const int i = s.CellIndex[1][c];
      if (melnoka::CountsAsGiven(s.Board.places[static_cast<std::size_t>(i)])) {
        if (given < 0) given = i;
        continue;
      }
      const int right = s.Board.places[static_cast<std::size_t>(i)].solution - '0';
      if (open++ < 2) {
        w->RunCommand([&] { melnoka::EnterDigit(s, melnoka::CellId(i), right); });
      } else if (wrong < 0) {
        for (int d = 1; d <= 9 && wrong < 0; ++d) {
          if (d == right) continue;
          w->RunCommand([&] { melnoka::EnterDigit(s, melnoka::CellId(i), d); });
          if (melnoka::PlaceTextAt(s, i) == std::to_string(d)) wrong = i;
        }
      } else if (refused < 0) {
        refused = i;
      }
    }
    QVERIFY(wrong >= 0 && refused >= 0);
    w->Action("fillMarks")->trigger();
    w->Action("check")->trigger();
    QCOMPARE(s.WrongMarks, std::vector<int>{wrong});
    const int clash = melnoka::PlaceTextAt(s, s.CellIndex[1][1]).empty() ? 1 : melnoka::PlaceTextAt(s, s.CellIndex[1][1])[0] - '0';
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(refused));
    w->RunCommand([&] { melnoka::EnterDigit(s, melnoka::CellId(refused), clash); });
    if (given >= 0) w->boardView->setSelected(given);
    auto whole = [&](const QString& name) {
      Shot(name);
      const QRect pad = w->digitPad->geometry();
      QVERIFY(w->centralWidget()->rect().contains(pad));
      QVERIFY(w->boardView->rect().contains(w->boardView->CellRect(s.LastCell).toRect()));
      QVERIFY(pad.left() >= w->boardView->mapTo(w->centralWidget(), w->boardView->CellRect(s.LastCell).toRect().topRight()).x());
    };
    whole(QStringLiteral("aids-%1-small").arg(scheme));
    w->resize(w->DefaultSize());
    QTRY_COMPARE(w->size(), w->DefaultSize());
    whole(QStringLiteral("aids-%1-first").arg(scheme));
    w->Action("fullScreen")->trigger();
    QTRY_VERIFY(w->isFullScreen());
    whole(QStringLiteral("aids-%1-full").arg(scheme));
    w->Action("fullScreen")->trigger();
  }

  // A vertical sign is drawn in the open space between its two number cells, not over them.
  void verticalSignsSitBetweenTheirCells() {
    Open();
    auto& s = w->state();
    w->Action("newGrid(0)")->trigger();  // 3 x 3
    const int L = s.LayoutSize;
    for (const char* sign : {"^", "v"}) {
      melnoka::testing::PutSign(s, L, sign);  // between the first two cells of column 1
      const QImage image = Shot(QStringLiteral("sign-%1").arg(sign[0] == '^' ? "up" : "down"));
      const QPoint origin = w->boardView->mapTo(w.get(), QPoint(0, 0));
      const QRect above = w->boardView->CellRect(0).toRect().translated(origin);
      const QRect below = w->boardView->CellRect(2 * L).toRect().translated(origin);
      const QColor back = melnoka::ui::ToQColor((*w->windowColours())[2]);
      int top = image.height(), bottom = -1;
      for (int y = above.top(); y <= below.bottom(); ++y)
        for (int x = above.left() + 3; x <= above.right() - 3; ++x)
          if ((y > above.bottom() + 1 && y < below.top() - 1) && image.pixelColor(x, y) != back) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      QVERIFY2(bottom >= 0, sign);  // the sign is drawn in the gap
      // Its ink is centred in the gap, within a pixel.
      const int gapTop = above.bottom() + 1, gapBottom = below.top() - 1;
      QVERIFY2(std::abs((top - gapTop) - (gapBottom - bottom)) <= 2,
               qPrintable(QStringLiteral("%1: ink %2..%3 in %4..%5").arg(sign).arg(top).arg(bottom).arg(gapTop).arg(gapBottom)));
    }
  }

  void theBusyOverlayCoversTheBoardButNotCancel() {
    Open();
    w->Action("newGrid(6)")->trigger();
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<melnoka::ui::CreationDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      d->sizeChooser->setCurrentIndex(d->sizeChooser->findText("09"));
      d->countBox->setText("200");
      d->outputFileBox->setText(home->app + "overlay.fut");
      d->createButton->click();
    });
    w->Action("multiplePuzzles")->trigger();
    // The run works on a thread of its own: the window shows the overlay meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(w->busyLabel->text().startsWith(QStringLiteral("Creating puzzle")), 20000);
    QVERIFY(w->busyOverlay->isVisible());
    Shot(QStringLiteral("busy-overlay"));
    const QRect frame = w->busyOverlay->geometry();
    const QRect last = w->boardView->CellRect(w->state().LastCell).toRect().translated(w->boardView->pos());
    QVERIFY(frame.contains(w->boardView->CellRect(0).toRect().translated(w->boardView->pos())));
    QVERIFY(frame.contains(last));
    QVERIFY(!frame.intersects(w->cancelButton->geometry()));
    // Cancel ends it; the records made so far stay.
    QTest::mouseClick(w->cancelButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->busyOverlay->isVisible(), 20000);
    QCOMPARE(port->messages.size(), std::size_t(1));
    QVERIFY2(port->messages[0].find(" Puzzles added to file: ") != std::string::npos, port->messages[0].c_str());
    QVERIFY(w->menuBar()->isEnabled());
  }

  void aPacedStepShowsItsHighlightAndText_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("default") << "default";
    QTest::newRow("night") << "night";
  }

  void aPacedStepShowsItsHighlightAndText() {
    QFETCH(QString, scheme);
    Open();
    auto& s = w->state();
    emit w->schemeChooser->activated(w->schemeChooser->findText(scheme));
    bool made = false;
    w->RunCommand([&] {
      melnoka::NewGrid(s, 3);  // 6 x 6
      made = melnoka::testing::CreateAPuzzle(s);
    });
    QVERIFY(made);
    w->Action("autoSolveWithPause")->trigger();
    for (int k = 0; k < 3; ++k) QTest::keyClick(w.get(), Qt::Key_Space);  // the start and two steps
    const QImage during = Shot(QStringLiteral("board-6-paced-step-%1").arg(scheme));
    const QString status = w->statusLine->text();
    QTest::mouseClick(w->cancelButton, Qt::LeftButton);
    QVERIFY(!during.isNull());
    QVERIFY2(status.contains(QStringLiteral("new candidate: ")), qPrintable(status));
  }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
