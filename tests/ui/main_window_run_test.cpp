// The main window on the offscreen platform: long commands: the paced solve, creation, the busy overlay, and the close box while they run.
#include "draw/board_look.h"
#include "support/board_text.h"
#include "main_window_fixture.h"

class MainWindowRunTest : public MainWindowTestBase {
  Q_OBJECT

 private slots:
  void cleanup() { Reset(); }

  void pacedSolveStepsOnTheSpaceBar() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseIntervalMs = 20000;  // the timer never ends a step here: the space bar does
    w->titleBox->setFocus();
    const QString title = w->titleBox->text();
    int highlighted = 0;
    QStringList steps;
    w->Action("autoSolveWithPause")->trigger();
    QVERIFY(s.PausedSolveRunning);
    QVERIFY(!w->pauseTimer->isActive());  // the start waits for the user
    QVERIFY(!w->menuBar()->isEnabled());
    for (int k = 0; k < 1000 && s.PausedSolveRunning; ++k) {
      if (w->port().notices.status.find("new candidate: ") != std::string::npos) {
        steps << QString::fromStdString(w->port().notices.status);
        QCOMPARE(w->statusLine->text(), QString::fromStdString(w->port().notices.status));
        QVERIFY(w->pauseTimer->isActive());
        for (int i = 0; i <= s.LastCell; ++i)
          if (s.Highlights[static_cast<std::size_t>(i)] == melnoka::Highlight::StepTarget) ++highlighted;
      }
      QTest::keyClick(w->titleBox, Qt::Key_Space);
    }
    QVERIFY(steps.size() > 0);
    QCOMPARE(highlighted, steps.size());  // each step marks its target
    QCOMPARE(w->titleBox->text(), title);  // the space bar went to the steps, not the box
    QCOMPARE(port->messages, std::vector<std::string>{"Done"});
    QCOMPARE(w->statusLine->text(), QStringLiteral("Solved"));
    QVERIFY(BoardMatchesSolution());
    QVERIFY(!w->pauseTimer->isActive());
    QVERIFY(w->menuBar()->isEnabled());
  }

  void pacedSolveRunsOnTheTimer() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseIntervalMs = 15;
    w->Action("autoSolveWithPause")->trigger();
    // The start waits for the user; after that only the timer moves the steps on.
    QTest::mouseClick(w->centralWidget(), Qt::LeftButton, {}, QPoint(200, w->centralWidget()->height() - 3));
    QTRY_VERIFY_WITH_TIMEOUT(!s.PausedSolveRunning, 20000);
    QCOMPARE(port->messages, std::vector<std::string>{"Done"});
    QVERIFY(BoardMatchesSolution());
  }

  void pacedSolveCancelledMidWait() {
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    const int givens = Givens();
    s.PauseIntervalMs = 20000;
    w->Action("autoSolveWithPause")->trigger();
    for (int k = 0; k < 3; ++k) QTest::keyClick(w.get(), Qt::Key_Space);  // the start and two steps
    QVERIFY(w->pauseTimer->isActive());
    QTest::mouseClick(w->cancelButton, Qt::LeftButton);
    QCOMPARE(w->statusLine->text(), QStringLiteral("Interactive solve Cancelled"));
    QVERIFY(!s.PausedSolveRunning);
    QCOMPARE(Givens(), givens);
    for (int i = 0; i <= s.LastCell; ++i)
      if (s.CellKind[i] == 1 && !melnoka::CountsAsGiven(melnoka::testing::PlaceAt(s, i)))
        QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(s, i)), QString());
    QVERIFY(w->menuBar()->isEnabled());
    QVERIFY(!w->pauseTimer->isActive());
  }

  void singlePuzzleShowsItsResult() {
    Open();
    auto& s = w->state();
    // 6 x 6: on 8 x 8 and 9 x 9 the generator now and then uses up its attempts and the
    // command rightly ends in "Could not create a unique puzzle".
    w->Action("newGrid(3)")->trigger();  // 6 x 6
    w->Action("singlePuzzle")->trigger();
    QVERIFY(!w->busyOverlay->isVisible());
    QVERIFY2(port->messages == std::vector<std::string>{"Done"},
             port->messages.empty() ? "no message" : port->messages.front().c_str());
    QVERIFY(w->titleBox->text().startsWith(QStringLiteral("Auto (VeryHard) ")));
    QCOMPARE(w->statusLine->text(), QStringLiteral("New puzzle created"));
    QCOMPARE(w->PuzInfo[0]->text(), QStringLiteral("6"));
    QCOMPARE(w->PuzInfo[2]->text(), QStringLiteral("3"));
    QVERIFY(w->menuBar()->isEnabled());
    (void)s;
  }

  void closeBoxEndsACreationPromptly() {
    const bool batch = true;
    Open();
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    const QString out = app + "batch.fut";
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<melnoka::ui::CreationDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      d->sizeChooser->setCurrentIndex(d->sizeChooser->findText("09"));
      d->countBox->setText("5000");
      d->outputFileBox->setText(out);
      d->createButton->click();
    });
    w->Action("multiplePuzzles")->trigger();
    // The window stays responsive while the puzzles are made: its title follows the run.
    auto made = [&] { return w->windowTitle().section(QLatin1Char(' '), 1, 1).toInt(); };
    QTRY_VERIFY_WITH_TIMEOUT(made() >= 3, 20000);
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" of 5000")));
    QVERIFY(!w->menuBar()->isEnabled());
    QVERIFY(!w->RunCommand([] {}));  // no other command while it runs
    // The close box asks first: No goes on creating.
    port->answers = {false};
    w->close();
    QCOMPARE(port->questions, std::vector<std::string>{"Stop creating and exit?"});
    QVERIFY(w->isVisible());
    QCOMPARE(quits, 0);
    port->answers = {true};
    QElapsedTimer clock;
    clock.start();
    w->close();
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(quits, 1);
    QVERIFY(port->messages.empty());
    QVERIFY(!w->isVisible());
    w.reset();  // the run stops and its worker ends with the window
    if (batch) {
      // What was written before the close stays, as whole records.
      const std::string written = ReadBytes(out);
      QVERIFY(written.empty() || written.substr(0, 3) == "#1\r");
      QVERIFY(written.empty() || written.substr(written.size() - 2) == "\r\n");
    }
  }

  void verifyTintsTheCellWhileItsMessageIsUp() {
    Open();
    auto& s = w->state();
    w->Action("newGrid(0)")->trigger();  // 3 x 3
    ChooseInPopup("numberEntry(3)");
    RightClick(At(1, 1));
    melnoka::testing::PutSign(s, At(1, 1) + 1, "<");  // 3 < something: impossible
    QColor during;
    port->onMessage = [&](const std::string&) {
      QCoreApplication::processEvents();
      during = w->boardView->grab().toImage().pixelColor(w->boardView->CellRect(At(1, 1)).toRect().topLeft() + QPoint(4, 4));
    };
    w->Action("verify")->trigger();
    QCOMPARE(port->messages.size(), std::size_t(1));
    QCOMPARE(during, QColor(150, 50, 50));
    QVERIFY(melnoka::ui::LookOf(s, At(1, 1)).back != melnoka::RGB(150, 50, 50));
  }

  void multiplePuzzlesRunsTheDialogAndShowsItsProgress() {
    Open();
    const QString out = app + "batch.fut";
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<melnoka::ui::CreationDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      d->sizeChooser->setCurrentIndex(d->sizeChooser->findText("03"));
      d->countBox->setText("2");
      d->outputFileBox->setText(out);
      d->createButton->click();
    });
    QStringList titles;
    QString busy;
    w->Action("multiplePuzzles")->trigger();
    auto* d = w->findChild<melnoka::ui::CreationDialog*>();
    QVERIFY(d);
    QVERIFY(d->Running());
    connect(d, &melnoka::ui::CreationDialog::Progressed, this, [&] {
      if (!titles.contains(w->windowTitle())) titles << w->windowTitle();
      if (w->busyOverlay->isVisible() && busy.isEmpty()) busy = w->busyLabel->text();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!d->Running(), 20000);
    QVERIFY(titles.contains(QStringLiteral("New 1 of 2")));
    QVERIFY(titles.contains(QStringLiteral("New 2 of 2")));
    QCOMPARE(busy, "Creating puzzle 1 of 2\nSize= 3x3\nOutput File: " + out);
    QCOMPARE(port->messages, std::vector<std::string>{" 2 Puzzles added to file: " + out.toStdString()});
    QVERIFY(!w->busyOverlay->isVisible());
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));  // the puzzle shown before is back
  }

  void closeBoxEndsAPacedWaitPromptly_data() {
    QTest::addColumn<int>("closeAt");
    QTest::newRow("waiting for the start") << 1;
    QTest::newRow("inside a step") << 3;
  }

  void closeBoxEndsAPacedWaitPromptly() {
    QFETCH(int, closeAt);
    Open();
    PuzzleOnBoard();
    auto& s = w->state();
    s.PauseIntervalMs = 20000;
    w->Action("autoSolveWithPause")->trigger();
    for (int k = 1; k < closeAt; ++k) QTest::keyClick(w.get(), Qt::Key_Space);
    w->close();
    QCOMPARE(quits, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->pauseTimer->isActive());
    QVERIFY(port->messages.empty());  // no result box on the way out
    QVERIFY(!w->RunCommand([] {}));   // and nothing runs any more
  }

  // The same through the program's own port, whose paced wait sleeps on the event queue:
  // the close comes from the queue while nothing else happens. A result box would wait for
  // an answer here, and the watchdog would end the test.
  void closeBoxEndsARealPacedWaitPromptly_data() {
    QTest::addColumn<bool>("started");
    QTest::newRow("waiting for the start") << false;
    QTest::newRow("inside a step") << true;
  }

  void closeBoxEndsARealPacedWaitPromptly() {
    QFETCH(bool, started);
    OpenWithTheProgramsOwnPort();
    auto& s = w->state();
    QVERIFY(w->RunCommand([&] {
      melnoka::NewGrid(s, 4);  // 7 x 7
      QCOMPARE(melnoka::CreatePuzzle(s), 99);
    }));
    s.PauseIntervalMs = 20000;
    bool stepSeen = false;
    if (started) QTimer::singleShot(50, w.get(), [&] { QTest::keyClick(w.get(), Qt::Key_Space); });
    QTimer::singleShot(400, w.get(), [&] {
      stepSeen = w->port().notices.status.find("new candidate: ") != std::string::npos;
      w->close();
    });
    {
      Watchdog guard(30);
      w->Action("autoSolveWithPause")->trigger();
      QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 5000);
    }
    QCOMPARE(stepSeen, started);
    QCOMPARE(quits, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->CommandRunning());
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
  }

  void closeBoxEndsARealCreationPromptly() {
    OpenWithTheProgramsOwnPort();
    w->Action("newGrid(6)")->trigger();  // 9 x 9
    // The close comes with the first events the creation lets run.
    QTimer::singleShot(0, w.get(), [&] { w->close(); });
    {
      Watchdog guard(30);
      w->Action("singlePuzzle")->trigger();
    }
    QCOMPARE(quits, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->CommandRunning());
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
  }
};

QTEST_MAIN(MainWindowRunTest)
#include "main_window_run_test.moc"
