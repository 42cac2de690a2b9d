// The main window on the offscreen platform: menus, the cell menus, keys, shortcuts, the status line and the look of the window.
#include "support/board_text.h"
#include "main_window_fixture.h"

class MainWindowInputTest : public MainWindowTestBase {
  Q_OBJECT

 private slots:
  void cleanup() { Reset(); }

  // Options > Color Scheme opens the chooser and its button in place of the position box and
  // the count; the item again, or the button, closes it. Choosing keeps it open.
  void theSchemeChooserStandsInPlaceOfThePositionBox() {
    Open();
    auto chooserOpen = [&](bool open) {
      QCOMPARE(w->schemeChooser->isVisible(), open);
      QCOMPARE(w->schemeConfirmButton->isVisible(), open);
      QCOMPARE(w->puzzleNumberBox->isVisible(), !open);
      QCOMPARE(w->countLabel->isVisible(), !open);
    };
    chooserOpen(false);
    w->Action("colourScheme")->trigger();
    chooserOpen(true);
    emit w->schemeChooser->activated(0);
    chooserOpen(true);
    w->Action("colourScheme")->trigger();
    chooserOpen(false);
    w->Action("colourScheme")->trigger();
    QTest::mouseClick(w->schemeConfirmButton, Qt::LeftButton);
    chooserOpen(false);
  }

  void menuTreeFollowsTheTable() {
    Open();
    // The captions carry a mnemonic: Alt and the underlined letter open a menu.
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, QStringList({"&Melnoka", "&File", "&Puzzle", "&Create", "&Edit", "&Solve", "P&rint"}));

    // Every menu lists its items in the order of the table, with their captions.
    std::map<std::string, QStringList> expected;
    for (const MenuEntry& item : MenuTable())
      if (*item.parent) expected[item.parent] << QString::fromStdString(MenuKey(item)) + "=" + item.caption;
    for (const auto& [parent, items] : expected) {
      QMenu* menu = w->Menu(parent);
      QVERIFY2(menu, parent.c_str());
      QStringList got;
      for (QAction* a : menu->actions())
        got << a->objectName() + "=" + (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove('&'));
      QCOMPARE(got, items);
    }
    for (const char* hidden : {"numberMenu", "horizontalSignMenu", "verticalSignMenu"})
      QVERIFY(!w->menuBar()->actions().contains(w->Menu(hidden)->menuAction()));

    // Only Redo and the note under the languages may be disabled (the digits above the grid
    // size are hidden); only the switches of play, Pause and the four languages are checks; the
    // items with keys show them.
    QStringList disabled, keys;
    for (const MenuEntry& item : MenuTable()) {
      QAction* a = w->Action(MenuKey(item));
      QVERIFY(a);
      const std::string key = MenuKey(item);
      const bool language = key.rfind("language(", 0) == 0 && key < "language(4)";
      QCOMPARE(a->isCheckable(), key == "editPuzzle" || key == "playClock" || key == "pause" || language);
      if (!a->shortcut().isEmpty()) keys << a->objectName() + "=" + a->shortcut().toString();
      if (a->isVisible() && !a->isEnabled()) disabled << QString::fromStdString(MenuKey(item));
    }
    keys.sort();
    QStringList expectedKeys({"exit=Ctrl+Q", "help=F1", "load=Ctrl+O", "pause=Pause", "undo=Ctrl+Z"});
    if (w->Action("redo")) expectedKeys << "redo=Ctrl+Shift+Z";
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    // Every other item reaches a command, except the separators and the "Cancel" items that
    // only close their menu.
    for (const MenuEntry& item : MenuTable()) {
      const std::string key = MenuKey(item);
      const std::string caption = item.caption;
      if (w->Menu(key) || caption == "-" || caption == "Cancel" || melnoka::ui::MenuItemLater(key) ||
          key == "language(5)")
        continue;
      QVERIFY2(w->HasCommand(key), key.c_str());
    }
    // Redo is off while there is nothing to put back.
    QCOMPARE(disabled, QStringList({"language(5)", "redo"}));
  }

  void rightClickOpensTheMenuOfTheCellKind() {
    Open();
    ChooseInPopup("");
    auto& s = w->state();
    RightClick(At(2, 3));
    QCOMPARE(openedMenu, QStringLiteral("numberMenu"));
    RightClick(At(1, 1) + 1);
    QCOMPARE(openedMenu, QStringLiteral("horizontalSignMenu"));
    RightClick(At(1, 1) + s.LayoutSize);
    QCOMPARE(openedMenu, QStringLiteral("verticalSignMenu"));
    RightClick(At(1, 1) + s.LayoutSize + 1);  // a corner: no menu
    QCOMPARE(openedMenu, QString());
    // A 4 x 4 board offers the digits 1 to 4 only.
    w->Action("newGrid(1)")->trigger();
    QVERIFY(w->Action("numberEntry(4)")->isVisible());
    QVERIFY(!w->Action("numberEntry(5)")->isVisible());
  }

  void digitAndSignAreEnteredAndUndone() {
    Open();
    w->Action("newGrid(1)")->trigger();  // an empty 4 x 4 board
    auto& s = w->state();
    const int n = At(1, 1), sign = At(1, 1) + 1;
    ChooseInPopup("numberEntry(2)");
    RightClick(n);
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, n)), QStringLiteral("2"));
    ChooseInPopup("horizontalSign(2)");  // "<"
    RightClick(sign);
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, sign)), QStringLiteral("<"));
    QCOMPARE(s.Edits.undo.size(), std::size_t(2));

    QTest::mouseClick(w->undoButton, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, sign)), QString());
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, n)), QStringLiteral("2"));
    QTest::mouseClick(w->undoButton, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, n)), QString());
    QVERIFY(s.Edits.empty());
  }

  // Every key on the board runs the command of an item of the cell's own menu: the same
  // command, checks, messages and undo step.
  void keyboardRunsTheCommandsOfTheMenuItems() {
    Open();
    w->Action("newGrid(1)")->trigger();  // an empty 4 x 4 board
    auto& s = w->state();
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 1)));
    QCOMPARE(w->SelectedCell(), At(1, 1));
    QVERIFY(w->boardView->hasFocus());

    // Each key runs the command of the cell's menu item: what the cell shows after it.
    struct Step {
      int key;
      const char* text;
      int cell;            // the cell selected before the key
      const char* shows;   // what that cell shows after the key; nullptr: a move
      int selectedAfter;   // -1: unchanged
      Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const int L = s.LayoutSize;
    const int n = At(1, 1), h = At(1, 1) + 1, v = At(1, 1) + L;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Step steps[] = {
        {Qt::Key_H, "h", n, "1234", -1},              {Qt::Key_3, "3", n, "3", -1},
        {Qt::Key_Delete, "", n, "", -1},              {Qt::Key_3, "3", n, "3", -1},
        {Qt::Key_0, "0", n, "", -1},
        {Qt::Key_7, "7", n, "", -1},                  // not on a 4 x 4 board
        {Qt::Key_Left, "", n, nullptr, n},            // the edge
        {Qt::Key_Right, "", n, nullptr, At(1, 2)},    // a plain arrow: number cell to number cell
        {Qt::Key_Down, "", At(1, 2), nullptr, At(2, 2)},  {Qt::Key_Up, "", At(2, 2), nullptr, At(1, 2)},
        {Qt::Key_Left, "", At(1, 2), nullptr, n},
        {Qt::Key_Right, "", n, nullptr, h, shift},    // Shift: onto the sign between
        {Qt::Key_Less, "<", h, "<", -1},
        {Qt::Key_Greater, ">", h, ">", -1},           {Qt::Key_Backspace, "", h, "", -1},
        {Qt::Key_3, "3", h, "", -1},                  // no digit on a sign
        {Qt::Key_Down, "", h, nullptr, At(2, 1) + 1, shift},  // over the corner to the next sign
        {Qt::Key_Up, "", At(2, 1) + 1, nullptr, h},   // a plain arrow across a sign: the next sign
        {Qt::Key_Right, "", h, nullptr, At(1, 2)},    // along it: the number cell beyond
        {Qt::Key_Left, "", At(1, 2), nullptr, n},     {Qt::Key_Down, "", n, nullptr, v, shift},
        {Qt::Key_AsciiCircum, "^", v, "^", -1},
        {Qt::Key_V, "v", v, "v", -1},                 {Qt::Key_Delete, "", v, "", -1},
        {Qt::Key_Down, "", v, nullptr, At(2, 1)},
    };
    for (const Step& step : steps) {
      QCOMPARE(w->SelectedCell(), step.cell);
      QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers, QString::fromLatin1(step.text));
      const int before = w->SelectedCell();
      QCoreApplication::sendEvent(w->boardView, &press);
      if (step.shows) QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, before)), QString::fromLatin1(step.shows));
      QCOMPARE(w->SelectedCell(), step.selectedAfter < 0 ? before : step.selectedAfter);
    }

    // What the items do, done by keys: a digit, its undo entry, a refused digit.
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 2)));
    s.Edits.clear();
    QTest::keyClicks(w->boardView, "2");
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, At(1, 2))), QStringLiteral("2"));
    QCOMPARE(int(melnoka::testing::PlaceAt(s, At(1, 2)).given), 2);
    QCOMPARE(s.Edits.undo.size(), std::size_t(1));
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 3)));
    QTest::keyClicks(w->boardView, "2");
    QCOMPARE(w->statusLine->text(), QStringLiteral("Invalid entry"));
    QCOMPARE(s.Edits.undo.size(), std::size_t(1));
  }

  // At start and after every read the keyboard is on the board, on its top-left number cell,
  // whichever way the puzzle was read, and so it is on a board set up anew.
  void theKeyboardStartsOnTheBoardAfterEveryRead() {
    OpenWithThreePuzzles();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto& s = w->state();
    QCOMPARE(w->SelectedCell(), At(1, 1));
    QVERIFY(w->boardView->hasFocus());
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"Enter in the Puzzle# box", [&] {
           w->puzzleNumberBox->setFocus();
           w->puzzleNumberBox->setText("3");
           QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
         }},
        {"a navigation button", [&] { QTest::mouseClick(w->navigationButtons[1], Qt::LeftButton); }},
        {"Reload", [&] { w->Action("reload")->trigger(); }},
        {"New Grid", [&] { w->Action("newGrid(2)")->trigger(); }},
        {"Clear Grid", [&] {
           port->answers = {true};
           w->Action("clearGrid")->trigger();
         }},
    };
    for (const auto& [how, read] : reads) {
      QTest::keyClick(w->boardView, Qt::Key_Right);
      QVERIFY(w->SelectedCell() != At(1, 1));
      w->titleBox->setFocus();
      read();
      QVERIFY2(w->boardView->hasFocus(), how);
      QVERIFY2(w->SelectedCell() == At(1, 1), how);
    }
    (void)s;
  }

  // Tab goes round the board, the navigation bar left to right, the Puzzle# box, Undo and
  // Cancel and the title; a focused button takes the space bar as a click and shows a ring.
  void tabGoesRoundTheWindow() {
    OpenWithThreePuzzles();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto& s = w->state();
    QWidget* board = w->boardView;
    QList<QWidget*> expected = {w->navigationButtons[1], w->navigationButtons[0], w->navigationButtons[4],
                                w->navigationButtons[2], w->navigationButtons[3], w->puzzleNumberBox,
                                w->undoButton,           w->cancelButton,         w->titleBox,
                                board};
    QList<QWidget*> got;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      got << QApplication::focusWidget();
    }
    QCOMPARE(got, expected);
    // The focused button's ring: its face differs from the same button without the keyboard.
    auto* next = w->navigationButtons[2];
    const QImage plain = next->grab().toImage();
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(next->grab().toImage() != plain);
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(s.PuzzleNow, 2);
    QVERIFY(board->hasFocus());  // the read puts the keyboard back on the board
  }

  // Alt and a menu's underlined letter open it.
  void altAndTheLetterOpenAMenu() {
    Open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTimer::singleShot(0, this, [this] {
      QTest::keyClick(w.get(), Qt::Key_F, Qt::AltModifier);
    });
    QTRY_VERIFY(w->Menu("fileMenu")->isVisible());
    w->Menu("fileMenu")->close();
  }

  void standardShortcutsReachTheirCommands() {
    Open();
    w->Action("newGrid(1)")->trigger();
    auto& s = w->state();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->boardView, Qt::LeftButton, {}, w->boardView->CellCentre(At(1, 1)));
    QTest::keyClicks(w->boardView, "1");
    QCOMPARE(s.Edits.undo.size(), std::size_t(1));
    QTest::keyClick(w->boardView, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(s.Edits.empty());
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, At(1, 1))), QString());

    port->fileNames = {""};  // the file request is turned down
    QTest::keyClick(w->boardView, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(port->pickerModes.size(), std::size_t(1));
    port->answers = {false};
    QTest::keyClick(w->boardView, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(port->questions, std::vector<std::string>{"Exit?"});
    bool help = false;
    connect(w->Action("help"), &QAction::triggered, this, [&] { help = true; });
    QTest::keyClick(w->boardView, Qt::Key_F1);
    QCOMPARE(help, w->Action("help")->isEnabled());
    // The help window came up beside the main window; back to the main window.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && t->windowTitle() == QStringLiteral("Melnoka v%1 Help").arg(QLatin1String(melnoka::kVersion))) t->close();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // Escape stops a running command as the Cancel button does, and does nothing otherwise.
    QTest::keyClick(w->boardView, Qt::Key_Escape);
    QVERIFY(!s.CancelRequested);
  }

  // The status line never cuts what is written there: a second line, or a smaller font.
  void theStatusLineShowsItsWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("paced solve") << "Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs";
    QTest::newRow("batch") << "Puzzle# 12, Size= 9x9, Constraints= 104, Clues=  24, Level= VeryEasy";
    QTest::newRow("step") << "Remove naked triples 2, 4, 6 from column 7 except rows 1, 5, 8, new candidate: 13579";
    QTest::newRow("short") << "Solved";
  }

  void theStatusLineShowsItsWholeText() {
    QFETCH(QString, text);
    Open();
    w->port().ShowStatus(text.toStdString());
    w->SyncFromModel();
    const QRect room = w->statusLine->contentsRect();
    const QRect need = QFontMetrics(w->statusLine->font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height())));
    QVERIFY(w->statusLine->font().pointSizeF() >= 7);  // still readable
    // It stays below the board, inside the window.
    QVERIFY(w->statusLine->geometry().bottom() < w->centralWidget()->height());
    QVERIFY(w->statusLine->geometry().top() * melnoka::ui::kTwipsPerPixel >= 6690);
  }

  // Left to right First, Previous, Random, Next, Last: each face, tooltip and move agree, and
  // during a demonstration each sets the pause its hint names.
  void navigationFacesMatchTheirMoves() {
    OpenWithThreePuzzles();
    auto& s = w->state();
    std::array<melnoka::ui::BoxControl*, 5> byPlace = w->navigationButtons;
    std::sort(byPlace.begin(), byPlace.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    QStringList faces, tips;
    for (auto* b : byPlace) {
      faces << b->property("iconName").toString();
      tips << b->ToolTipText();
    }
    QCOMPARE(faces, QStringList({"first", "previous", "random", "next", "last"}));
    QCOMPARE(tips, QStringList({"First puzzle", "Previous puzzle", "Random puzzle", "Next puzzle", "Last puzzle"}));
    struct Move {
      int place, from, to;
    };
    for (const Move& m : {Move{0, 2, 1}, Move{1, 2, 1}, Move{3, 2, 3}, Move{4, 2, 3}, Move{1, 1, 3}}) {
      QVERIFY(w->RunCommand([&] { melnoka::OnPuzzleNumberKey(s, 13, m.from); }));
      QCOMPARE(s.PuzzleNow, m.from);
      QTest::mouseClick(byPlace[m.place], Qt::LeftButton);
      QCOMPARE(s.PuzzleNow, m.to);
    }
    // The pause: |< the shortest, >| the longest, < longer, > shorter, ? four seconds.
    s.PausedSolveRunning = true;
    const int pauses[5] = {10, 210, 4000, 3800, 20000};
    for (int place = 0; place < 5; ++place) {
      s.PauseIntervalMs = place == 1 ? 10 : 4000;
      QTest::mouseClick(byPlace[place], Qt::LeftButton);
      QCOMPARE(s.PauseIntervalMs, pauses[place]);
    }
    s.PausedSolveRunning = false;
  }

  // A larger window is a larger form: the board, the bars and their texts grow by one factor,
  // and the mouse still finds the cells.
  void theWindowScalesUniformly() {
    Open();
    auto& s = w->state();
    const QRectF last = w->boardView->CellRect(s.LastCell);
    const QRect title = w->titleBox->geometry();
    const double points = w->titleBox->font().pointSizeF();
    const QSize start = w->size();
    QCOMPARE(w->Scale(), 1.0);
    w->resize(start.width() * 2, start.height() * 2 + 200);  // taller than wide: the width rules
    QTRY_COMPARE(w->centralWidget()->width(), start.width() * 2);
    const double k = w->Scale();
    QVERIFY2(k > 1.9 && k < 2.1, qPrintable(QString::number(k)));
    const QRectF grown = w->boardView->CellRect(s.LastCell);
    QVERIFY(std::abs(grown.width() - last.width() * k) < 1);
    QVERIFY(std::abs(grown.left() - last.left() * k) < 1);
    QVERIFY(std::abs(w->titleBox->width() - title.width() * k) <= 2);
    QVERIFY(std::abs(w->titleBox->font().pointSizeF() - points * k) < 0.1);
    const int icon = static_cast<int>(std::lround(16 * k));
    QCOMPARE(w->navigationButtons[0]->PictureSize(), QSize(icon, icon));
    QCOMPARE(w->boardView->CellAt(grown.center()), s.LastCell);
    QVERIFY(w->boardView->rect().contains(grown.toRect()));
    // Back to the start size, back to the layout.
    w->resize(start);
    QTRY_COMPARE(w->Scale(), 1.0);
    QCOMPARE(w->boardView->CellRect(s.LastCell), last);
  }

  void theStatusLineFollowsTheMouse() {
    Open();
    auto& s = w->state();
    ChooseInPopup("numberEntry(3)");
    RightClick(At(1, 2));
    // On a real display the pointer moves a moment later.
    QTest::mouseMove(w->boardView, w->boardView->CellCentre(At(1, 2)));
    QTRY_COMPARE(w->statusLine->text(), QStringLiteral("Row= 1, Col= 2, Candidates= 3"));
    QTest::mouseMove(w->boardView, w->boardView->CellCentre(At(2, 2)));
    QTRY_COMPARE(w->statusLine->text(), QString());
    (void)s;
  }
};

QTEST_MAIN(MainWindowInputTest)
#include "main_window_input_test.moc"
