// The window's aids to play: a puzzle played to "Solved" by mouse alone through the digit pad,
// the highlight of the selection, full screen and the zoom, the first window's size, the status
// line beside the clock, a dark scheme over the whole program, the signs, and the solver's look.
#include <QAccessible>
#include <QScreen>
#include <QToolButton>
#include <cmath>

#include "draw/bitmap_export.h"
#include "draw/board_look.h"
#include "edit/play_aids.h"
#include "main_window_fixture.h"
#include "solver/commands.h"
#include "support/board_text.h"
#include "ui/digit_pad.h"

using melnoka::ui::DigitPad;

class PlayAidsWindowTest : public MainWindowTestBase {
  Q_OBJECT

  void Click(int cell) { QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(cell)); }
  void Pad(QToolButton* b) {
    QVERIFY(b && b->isVisible() && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
  }

  // The rows of dark pixels of a picture inside a rectangle.
  static int InkHeight(const QImage& image, const QRect& r) {
    int top = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
          if (top < 0) top = y;
          bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
  }

 private slots:
  void cleanup() {
    w.reset();
    port.reset();
    home.reset();
  }

  // Click a cell, then a digit: the example played to "Solved" with the pad alone, a mark and
  // an erased number on the way.
  void thePadPlaysAPuzzleToSolvedByMouseAlone() {
    OpenWithThreePuzzles();
    auto& s = w->state();
    DigitPad* pad = w->digitPad;
    QStringList shown;
    for (QToolButton* b : pad->findChildren<QToolButton*>())
      if (b->isVisible()) shown << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
    shown.sort();
    QCOMPARE(shown, QStringList({"Digit 1", "Digit 2", "Digit 3", "Erase", "Marks"}));
    QVERIFY(pad->marksButton->isCheckable());

    // Marks on, a digit is a mark; Erase clears the cell.
    Click(At(3, 3));
    Pad(pad->marksButton);
    Pad(pad->DigitButton(2));
    QCOMPARE(s.Board[melnoka::CellId(At(3, 3))].marks, melnoka::DigitSet::Of(2));
    Pad(pad->marksButton);
    Pad(pad->DigitButton(3));  // a number over the mark, wrong
    QCOMPARE(melnoka::PlaceTextAt(s, At(3, 3)), std::string("3"));
    Pad(pad->eraseButton);
    QCOMPARE(melnoka::PlaceTextAt(s, At(3, 3)), std::string());

    const char* square[3] = {"123", "231", "312"};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) {
        if (r == 2 && c == 2) continue;
        Click(At(r, c));
        Pad(pad->DigitButton(square[r - 1][c - 1] - '0'));
      }
    QVERIFY2(w->statusLine->text().startsWith("Solved in "), qPrintable(w->statusLine->text()));
    QCOMPARE(w->SelectedCell(), At(3, 3));  // the board kept its selection and the keyboard
    QVERIFY(w->boardView->hasFocus());
    // A 9 x 9 offers all nine digits.
    port->answers = {true};  // "Discard all changes?"
    w->Action("newGrid(6)")->trigger();
    QVERIFY(pad->DigitButton(9)->isVisible());
  }

  // The selected cell's row and column, and the cells with its digit; none with the option off.
  void selectingACellHighlightsItsLinesAndDigit() {
    OpenWithThreePuzzles();
    auto& s = w->state();
    Click(At(1, 2));
    w->digitPad->DigitButton(2)->click();
    Click(At(3, 1));
    w->digitPad->DigitButton(3)->click();
    Click(At(1, 1));
    QCOMPARE(w->boardView->TintedCells(false), (std::vector<int>{At(1, 2), At(1, 3), At(2, 1), At(3, 1)}));
    QVERIFY(w->boardView->TintedCells(true).empty());  // an empty cell has no digit to match
    Click(At(2, 2));  // the given 3
    QCOMPARE(w->boardView->TintedCells(true), std::vector<int>{At(3, 1)});
    const QImage on = w->boardView->grab().toImage();
    w->Action("highlightSelection")->trigger();
    QVERIFY(!w->boardView->HighlightSelection());
    QVERIFY(w->boardView->TintedCells(false).empty());
    const QImage off = w->boardView->grab().toImage();
    const QPoint inside = w->boardView->CellRect(At(3, 1)).toRect().topLeft() + QPoint(6, 6);
    QVERIFY(on.pixel(inside) != off.pixel(inside));
    // The choice is kept for the next start.
    w = std::make_unique<MainWindow>(port.get());
    QVERIFY(!w->Action("highlightSelection")->isChecked());
    (void)s;
  }

  // F11 fills the screen and gives it back; the zoom steps the window's scale, within the screen.
  void fullScreenAndZoom() {
    OpenWithThreePuzzles();
    const double start = w->Scale();
    w->Action("zoomIn")->trigger();
    QTRY_VERIFY(w->Scale() > start * 1.15);
    const double larger = w->Scale();
    QVERIFY(std::abs(w->boardView->CellRect(0).width() - 400.0 / 15 * larger) < 1);
    w->Action("zoomOut")->trigger();
    QTRY_VERIFY(std::abs(w->Scale() - start) < 0.02);
    w->Action("zoomReset")->trigger();
    QTRY_COMPARE(w->size(), w->DefaultSize());
    w->Action("fullScreen")->trigger();
    QTRY_VERIFY(w->isFullScreen());
    QVERIFY(w->Action("fullScreen")->isChecked());
    QTRY_VERIFY(w->Scale() >= 1.0);
    w->Action("fullScreen")->trigger();
    QTRY_VERIFY(!w->isFullScreen());
  }

  // Without a place kept from before, the window opens large enough for 40-pixel cells where
  // the screen has the room, and never larger than the screen.
  void theFirstWindowHasRoomyCells() {
    home = std::make_unique<WindowFixture>();
    port = std::make_unique<WindowPort>();
    w = std::make_unique<MainWindow>(port.get());
    const QRect room = w->screen()->availableGeometry();
    QCOMPARE(w->size(), w->DefaultSize());
    QVERIFY(w->width() <= room.width() && w->height() <= room.height());
    // Shown, then started, as the program does.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->Start(home->app.toStdString(), melnoka::ui::ShippedDataDir());
    const double cell = w->boardView->CellRect(0).width();
    if (room.width() >= 1280 && room.height() >= 800)
      QVERIFY2(cell >= 40, qPrintable(QString::number(cell)));
    else
      QVERIFY(cell >= 400.0 / 15);
    // The buttons' pictures are drawn at the window's scale from the start.
    const int icon = static_cast<int>(std::lround(16 * w->Scale()));
    for (auto* b : {w->navigationButtons[0], w->undoButton, w->cancelButton})
      QCOMPARE(b->PictureSize(), QSize(icon, icon));
  }

  // A long text keeps clear of the clock: cut with "…", whole in its tooltip and its name.
  void theStatusLineLeavesTheClockItsRoom() {
    OpenWithThreePuzzles();
    QVERIFY(w->playClock->isVisible());
    const QString text = QString("A message far too long for the status line, ").repeated(6);
    w->port().ShowStatus(text.toStdString());
    w->SyncFromModel();
    QVERIFY(w->statusLine->text().endsWith(QChar(0x2026)));
    QCOMPARE(w->statusLine->toolTip(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(w->statusLine)->text(QAccessible::Name), text);
    const QRect words = QFontMetrics(w->statusLine->font())
                            .boundingRect(w->statusLine->contentsRect(), Qt::AlignCenter, w->statusLine->text())
                            .translated(w->statusLine->pos());
    QVERIFY(words.right() < w->playClock->geometry().right() - w->playClock->fontMetrics().horizontalAdvance("00:00"));
    w->port().ShowStatus("Solved");
    w->SyncFromModel();
    QCOMPARE(w->statusLine->text(), QStringLiteral("Solved"));
    QVERIFY(w->statusLine->toolTip().isEmpty());
  }

  // A dark scheme darkens the menus, the pad and the dialogs; a light one gives the desktop's
  // look back.
  void aDarkSchemeDarkensTheWholeProgram() {
    OpenWithThreePuzzles();
    const QColor desktop = qApp->palette().color(QPalette::Window);
    const QColor menuBar = w->menuBar()->palette().color(QPalette::Window);
    QVERIFY(w->schemeChooser->findText("midnight") >= 0);
    emit w->schemeChooser->activated(w->schemeChooser->findText("midnight"));
    w->SyncFromModel();
    for (const QPalette& p : {qApp->palette(), w->menuBar()->palette(), w->Menu("editMenu")->palette(), w->digitPad->palette(),
                              w->digitPad->DigitButton(1)->palette()})
      QVERIFY2(p.color(QPalette::Window).lightnessF() < 0.3 || p.color(QPalette::Button).lightnessF() < 0.3,
               qPrintable(p.color(QPalette::Window).name()));
    QVERIFY(melnoka::ContrastRatio(melnoka::RGB(qApp->palette().color(QPalette::WindowText).red(),
                                                qApp->palette().color(QPalette::WindowText).green(),
                                                qApp->palette().color(QPalette::WindowText).blue()),
                                   melnoka::RGB(qApp->palette().color(QPalette::Window).red(),
                                                qApp->palette().color(QPalette::Window).green(),
                                                qApp->palette().color(QPalette::Window).blue())) >= 4.5);
    emit w->schemeChooser->activated(w->schemeChooser->findText("default"));
    w->SyncFromModel();
    QCOMPARE(qApp->palette().color(QPalette::Window), desktop);
    QCOMPARE(w->menuBar()->palette().color(QPalette::Window), menuBar);
  }

  // "^" is drawn as large as "v".
  void bothUpAndDownSignsAreEquallyLarge() {
    OpenWithThreePuzzles();
    auto& s = w->state();
    melnoka::testing::PutSign(s, At(1, 1) + s.LayoutSize, "^");
    melnoka::testing::PutSign(s, At(1, 3) + s.LayoutSize, "v");
    const QImage picture = melnoka::ui::BoardPicture(s, nullptr, 2.0, QPalette(Qt::white), w->font());
    auto inkOf = [&](int sign) {
      const QRectF r = melnoka::ui::BoardSignSpace(s, 840, sign);
      return InkHeight(picture, QRectF(r.topLeft() * 2, r.size() * 2).toRect().translated(0, 60));
    };
    const int up = inkOf(At(1, 1) + s.LayoutSize), down = inkOf(At(1, 3) + s.LayoutSize);
    QVERIFY2(up > 4 && std::abs(up - down) <= 1, qPrintable(QStringLiteral("%1 and %2").arg(up).arg(down)));
  }

  // The solver's numbers look apart from the givens and the player's.
  void theSolversNumbersLookApart() {
    OpenWithThreePuzzles();
    auto& s = w->state();
    Click(At(1, 1));
    w->digitPad->DigitButton(1)->click();
    melnoka::testing::PutSolvers(s, At(1, 2), "2");
    const auto mine = melnoka::ui::LookOf(s, At(1, 1)), solvers = melnoka::ui::LookOf(s, At(1, 2)),
               given = melnoka::ui::LookOf(s, At(2, 2));
    QVERIFY(mine.players && !mine.solvers);
    QVERIFY(solvers.solvers && !solvers.players);
    QVERIFY(!given.solvers && !given.players);
    const QColor cell(255, 255, 255);
    QVERIFY(melnoka::ui::SolverColourOn(cell) != melnoka::ui::TextColourOn(cell, Qt::black));
  }
};

QTEST_MAIN(PlayAidsWindowTest)
#include "play_aids_window_test.moc"
