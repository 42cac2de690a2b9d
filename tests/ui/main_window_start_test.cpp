// The main window on the offscreen platform: start-up and the configuration, moving through a file,
// the title box, the end of the program and the window's place.
#include "support/board_text.h"
#include "main_window_fixture.h"

#include <sys/stat.h>

class MainWindowStartTest : public MainWindowTestBase {
  Q_OBJECT

 private slots:
  void cleanup() { Reset(); }

  void startUpWithoutConfigurationOrPuzzleFile() {
    // The colour schemes are there, the configuration and the puzzle file are not.
    Open([](const QString& dir) { QFile::copy(melnoka::ui::ShippedDataDir() + "/all.col", dir + "all.col"); }, false);
    const std::string dir = app.toStdString();
    QCOMPARE(startup,
             (std::vector<std::string>{
                 "Configuration file:\r\n" + dir + "Melnoka.cfg\r\ncould not be accessed, new file will be created",
                 "Error reading puzzle# 1 in file:\r\n" + dir + "puzzles.fut"}));
    auto& s = w->state();
    QCOMPARE(s.GridSize, 4);
    for (int i = 0; i <= s.LastCell; ++i) QVERIFY(melnoka::testing::TextAt(s, i).empty());
    QVERIFY(QFileInfo::exists(app + "Melnoka.cfg"));
  }

  void firstStartGetsTheShippedFiles() {
    Open();
    QVERIFY(QFileInfo::exists(app + "all.col"));
    QVERIFY(QFileInfo::exists(app + "Melnoka.htm"));
    QCOMPARE(w->schemeChooser->currentText(), QStringLiteral("default"));
    QVERIFY(w->schemeChooser->count() >= 6);
    // Nothing to say: the default configuration came with the shipped files, and the
    // shipped puzzles are read.
    QCOMPARE(startup, std::vector<std::string>{});
    QVERIFY(QFileInfo::exists(app + "Melnoka.cfg"));
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QCOMPARE(w->windowTitle(), app + "puzzles.fut");
    // The first puzzle invites a newcomer: a middling size, easy, with givens to start from.
    auto& s = w->state();
    QVERIFY2(s.GridSize == 5 || s.GridSize == 6, qPrintable(QString::number(s.GridSize)));
    QVERIFY2(w->titleBox->text().contains(QStringLiteral("Easy")), qPrintable(w->titleBox->text()));
    QVERIFY(s.ClueTotal > 0);

    // A configuration that goes missing later is reported at the next start.
    const QString folder = app;
    w.reset();
    QVERIFY(QFile::remove(folder + "Melnoka.cfg"));
    port = std::make_unique<WindowPort>();
    w = std::make_unique<MainWindow>(port.get());
    w->onQuit = [] {};
    w->Start(folder.toStdString(), melnoka::ui::ShippedDataDir());
    QCOMPARE(port->messages.size(), std::size_t(1));
    QVERIFY(port->messages[0].find("could not be accessed") != std::string::npos);
  }

  void shippedFilesNeverOverwriteTheUsersOwn() {
    Open([](const QString& dir) { WriteBytes(dir + "all.col", "mine.col\r\n"); });
    QCOMPARE(ReadBytes(app + "all.col"), std::string("mine.col\r\n"));
  }

  void startUpWithConfigurationAndPuzzleFile() {
    OpenWithThreePuzzles();
    QVERIFY(startup.empty());
    QCOMPARE(w->windowTitle(), app + "three.fut");
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QCOMPARE(w->countLabel->text(), QStringLiteral(" of 3"));
    QCOMPARE(w->titleBox->text(), QStringLiteral("Example"));
    QCOMPARE(w->PuzInfo[0]->text(), QStringLiteral("3"));
    QCOMPARE(w->state().PauseIntervalMs, 1500);
    QCOMPARE(w->schemeChooser->currentText(), QStringLiteral("default"));
    QCOMPARE(QString::fromStdString(melnoka::testing::TextAt(w->state(), At(2, 2))), QStringLiteral("3"));
  }

  // The file the program is started on is opened as File > Load opens it: its first puzzle,
  // or the message and the file before it kept.
  void theFileGivenAtStartIsLoaded() {
    OpenWithThreePuzzles();
    WriteBytes(app + "other.fut", kThreePuzzles);
    w->OpenFile((app + "other.fut").toStdString());
    QCOMPARE(w->windowTitle(), app + "other.fut");
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QVERIFY(port->messages.empty());
    WriteBytes(app + "garbage.fut", "no puzzle here\r\n");
    w->OpenFile((app + "garbage.fut").toStdString());
    QCOMPARE(port->messages, std::vector<std::string>{"Error reading puzzle# 1 in file:\r\n" +
                                                      (app + "garbage.fut").toStdString() + "\r\nIt holds no puzzle"});
    QCOMPARE(w->windowTitle(), app + "other.fut");
    QCOMPARE(QString::fromStdString(w->state().PuzzleFile), app + "other.fut");
  }

  // A shown window starts up once it is on the screen, and the file given at start waits for
  // the start-up to be over.
  void aShownWindowStartsUpOnTheScreenAndThenOpensTheFile() {
    OpenWithThreePuzzles();
    const QString folder = app;
    WriteBytes(folder + "other.fut", kThreePuzzles);
    w.reset();
    port = std::make_unique<WindowPort>();
    w = std::make_unique<MainWindow>(port.get());
    w->onQuit = [] {};
    w->show();
    w->Start(folder.toStdString(), melnoka::ui::ShippedDataDir());
    w->OpenFile((folder + "other.fut").toStdString());
    QTRY_COMPARE(w->windowTitle(), folder + "other.fut");
    QVERIFY(w->windowHandle()->isExposed());
    QVERIFY(port->messages.empty());
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QCOMPARE(w->countLabel->text(), QStringLiteral(" of 3"));
  }

  void navigationWrapsAndAsksBeforeDiscardingChanges() {
    OpenWithThreePuzzles();
    QTest::mouseClick(w->navigationButtons[0], Qt::LeftButton);  // previous, from the first
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("3"));
    QCOMPARE(w->titleBox->text(), QStringLiteral("Third"));
    QVERIFY(port->questions.empty());

    ChooseInPopup("numberEntry(1)");
    RightClick(At(2, 2));
    port->answers = {false};
    QTest::mouseClick(w->navigationButtons[2], Qt::LeftButton);  // next: the change is kept
    QCOMPARE(port->questions, std::vector<std::string>{"Discard all changes?"});
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("3"));
    port->answers = {true};
    QTest::mouseClick(w->navigationButtons[2], Qt::LeftButton);  // next, from the last
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("1"));
    QVERIFY(w->state().Edits.empty());

    // Typing a position and Enter jumps there; a position out of range changes nothing.
    w->puzzleNumberBox->setFocus();
    w->puzzleNumberBox->selectAll();
    QTest::keyClicks(w->puzzleNumberBox, "2");
    QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
    QCOMPARE(w->titleBox->text(), QStringLiteral("Second"));
    w->puzzleNumberBox->selectAll();
    QTest::keyClicks(w->puzzleNumberBox, "9");
    QTest::keyClick(w->puzzleNumberBox, Qt::Key_Return);
    QCOMPARE(w->titleBox->text(), QStringLiteral("Second"));
    QCOMPARE(w->puzzleNumberBox->text(), QStringLiteral("9"));
  }

  void theTitleBoxFlowsBackIntoTheModel() {
    OpenWithThreePuzzles();
    w->titleBox->selectAll();
    QTest::keyClicks(w->titleBox, "Mine");
    QCOMPARE(w->state().Board.title, std::string("Mine"));
  }

  void exitAsksAndWritesTheConfiguration() {
    OpenWithThreePuzzles("marker");
    port->answers = {false};
    w->Action("exit")->trigger();
    QCOMPARE(port->questions, std::vector<std::string>{"Exit?"});
    QCOMPARE(quits, 0);
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
    port->answers = {true};
    w->Action("exit")->trigger();
    QCOMPARE(quits, 1);
    const std::string written = ReadBytes(app + "Melnoka.cfg");
    QVERIFY(FirstLine(written) != "marker");
    QVERIFY(written.find((app + "three.fut").toStdString()) != std::string::npos);
  }

  // Progress that cannot be written is said with its reason at Exit, and the person may stay.
  void exitOffersToStayWhenTheProgressCannotBeWritten() {
    OpenWithThreePuzzles();
    WriteBytes(app + "file", "");
    w->progressFile = (app + "file/progress").toStdString();
    const std::string said = "Your progress could not be saved in " + w->progressFile +
                             ":\r\nA part of the path is not a folder\r\nExit all the same?";
    port->answers = {true, false};
    w->Action("exit")->trigger();
    QCOMPARE(port->questions, (std::vector<std::string>{"Exit?", said}));
    QCOMPARE(quits, 0);
    QVERIFY(w->isVisible());
    port->answers = {true, true};
    w->Action("exit")->trigger();
    QCOMPARE(quits, 1);
  }

  // A named pipe where the window settings belong holds nothing up: start-up goes on and says
  // it moved the pipe aside.
  void aPipeInPlaceOfTheSettingsFileIsMovedAsideAtStartUp() {
    QString name;
    Open([&](const QString&) {
      name = home->settings + "/Melnoka/Melnoka.conf";
      QDir().mkpath(home->settings + "/Melnoka");
      QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    });
    const std::string n = name.toStdString();
    QCOMPARE(startup, std::vector<std::string>{"Window settings file:\r\n" + n +
                                               "\r\ncould not be used and was moved aside as " + n +
                                               ".unusable\r\nIt is a named pipe"});
    QVERIFY(w->isVisible());
  }

  // The window comes back where it was left and at its size, through the close box or Exit;
  // Melnoka.cfg keeps its lines.
  void theWindowRemembersItsPlaceAndSize() {
    OpenWithThreePuzzles();
    const QString settings = home->settings;
    const QSize bigger = w->size() + QSize(120, 90);
    w->resize(bigger);
    QTRY_COMPARE(w->size(), bigger);
    const std::string config = ReadBytes(app + "Melnoka.cfg");
    w->close();
    QCOMPARE(ReadBytes(app + "Melnoka.cfg"), config);
    w = std::make_unique<MainWindow>(port.get());
    QCOMPARE(w->size(), bigger);
    // Exit writes the place as well.
    QVERIFY(home->Show(*w));
    w->resize(bigger + QSize(10, 10));
    QTRY_COMPARE(w->size(), bigger + QSize(10, 10));
    port->answers = {true};
    w->Action("exit")->trigger();
    w = std::make_unique<MainWindow>(port.get());
    QCOMPARE(w->size(), bigger + QSize(10, 10));
    QVERIFY(QFileInfo::exists(settings + "/Melnoka/Melnoka.conf"));
  }

  void closeBoxEndsWithoutWritingTheConfiguration() {
    OpenWithThreePuzzles("marker");
    w->close();
    QCOMPARE(quits, 1);
    QVERIFY(port->questions.empty());
    QCOMPARE(FirstLine(ReadBytes(app + "Melnoka.cfg")), std::string("marker"));
  }
};

QTEST_MAIN(MainWindowStartTest)
#include "main_window_start_test.moc"
