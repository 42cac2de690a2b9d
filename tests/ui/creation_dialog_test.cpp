// The creation dialog: its start values, how its controls follow each other, the output
// file picker, the checks on "Create", and its colours from the scheme.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "core/board.h"
#include "core/text_value.h"
#include "support/scripted_port.h"
#include "ui/creation_dialog.h"

using melnoka::ProgramState;
using melnoka::RGB;
using melnoka::testing::ScriptedPort;
using melnoka::ui::FileDialogRequest;
using melnoka::ui::FNDialog;
using melnoka::ui::CreationDialog;

namespace {

// Collects the entries in list order, so one comparison covers their texts, number and order.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace

// Drives the creation dialog on a program state built afresh for each test, pressing its buttons
// and filling its fields as a user would. What the dialog tells the user goes to a scripted port,
// where the tests read messages, caption and overlay, so nothing waits for an answer. The file
// dialog is replaced by a hook in the same way. The dialog's answer starts as "X" and turns to "Y"
// once "Create" has passed its checks.
class CreationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before each test and before each data row. The port is reset by assignment,
  // so its address stays the same and the pointer stored in the state just before remains valid.
  void init() {
    s = std::make_unique<ProgramState>();
    s->Port = &port;
    port = ScriptedPort();
    s->AppPath = "/home/me/.local/share/melnoka/";
    s->PuzzleFile = "/home/me/.local/share/melnoka/puzzles.fut";
  }
  // Runs after a failed check too, so a hook that refers to a test's locals is not left behind for
  // the next test.
  void cleanup() { FNDialog::SetDialogHook({}); }

  void startValues();
  void controlsFollowEachOther();
  void questionMarkExplains();
  void outputFilePicker();
  void createChecksAndStaysOpen_data();
  void createChecksAndStaysOpen();
  void createAccepts();
  void askAndCancel();
  void runWorksBesideTheWindow();
  void coloursFromScheme();
  void numberBoxesTakeDigitsOnly();

 private:
  // Declared before the state, so it is destroyed after it; the state holds a plain pointer to it.
  ScriptedPort port;
  std::unique_ptr<ProgramState> s;
};

void CreationDialogTest::startValues() {
  CreationDialog f(*s);
  QCOMPARE(f.windowTitle(), QStringLiteral("Create New Puzzles"));
  QCOMPARE(Items(f.sizeChooser), (QStringList{"Random", "03", "04", "05", "06", "07", "08", "09"}));
  QCOMPARE(f.sizeChooser->currentText(), QStringLiteral("Random"));
  QCOMPARE(Items(f.levelChooser), (QStringList{"VeryEasy", "Easy", "Hard", "VeryHard"}));
  QCOMPARE(f.levelChooser->currentText(), QStringLiteral("VeryHard"));
  // Option 5 is the one chosen at the start, and the level list is on with option 4 alone.
  QVERIFY(!f.levelChooser->isEnabled());
  QVERIFY(f.uniqueBox->isChecked());
  QVERIFY(f.clueButtons[5]->isChecked());
  // The run of blanks is part of the caption: it leaves the gap in which the entry field sits.
  QCOMPARE(f.clueButtons[1]->text(), QStringLiteral("Fixed Clue               at random locations"));
  QCOMPARE(f.clueButtons[4]->text(), QStringLiteral("                               Set Clues by difficulty"));
  QVERIFY(f.displayOnlyBox->isChecked());
  QCOMPARE(f.countBox->text(), QStringLiteral("1"));
  QCOMPARE(f.countLabel->text(), QStringLiteral("No of Puzzles to create"));
  for (QLineEdit* box : {f.fixedClueBox, f.exactCluesBox, f.uptoCluesBox, f.titleBox}) QVERIFY(box->text().isEmpty());
  QCOMPARE(f.outputFrame->title(), QStringLiteral("Output File"));
  QCOMPARE(f.outputFrame->toolTip(), QStringLiteral("New Puzzles will be stored in this file"));
  QCOMPARE(f.createButton->toolTip(), QStringLiteral("Create new puzzle(s)"));
  QCOMPARE(f.cancelButton->text(), QStringLiteral("Cancel"));
  QCOMPARE(f.cancelButton->toolTip(), QStringLiteral("Take no action and exit"));
  QCOMPARE(f.answer, QStringLiteral("X"));

  // The entry fields sit inside the gaps of their captions.
  f.show();
  // The layout is settled once the window is shown; before that the geometries below would say
  // little.
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  // Options 1 to 4 carry their entry field as a child widget. A child's geometry is in its
  // parent's coordinates, so it can be compared with the button's rect directly.
  for (int i : {1, 2, 3, 4}) {
    QWidget* field = f.clueButtons[i]->findChild<QWidget*>();
    QVERIFY(field);
    QVERIFY(f.clueButtons[i]->rect().contains(field->geometry()));
  }
}

void CreationDialogTest::controlsFollowEachOther() {
  CreationDialog f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  // countBox and displayOnlyBox.
  f.countBox->setText(QStringLiteral("3"));
  // More than one puzzle rules out display only, and going back to 1 ticks the box again.
  QVERIFY(!f.displayOnlyBox->isChecked());
  f.countBox->setText(QStringLiteral("1"));
  QVERIFY(f.displayOnlyBox->isChecked());
  f.countBox->setText(QStringLiteral("12"));
  // Works the other way round: ticking the box by hand sets the count from 12 back to 1. The click
  // aims at the indicator near the left end, because a point beyond the caption's text would not
  // hit a check box.
  QTest::mouseClick(f.displayOnlyBox, Qt::LeftButton, {}, QPoint(6, f.displayOnlyBox->height() / 2));
  QVERIFY(f.displayOnlyBox->isChecked());
  QCOMPARE(f.countBox->text(), QStringLiteral("1"));
  // The level list only with option 4.
  f.clueButtons[4]->click();
  QVERIFY(f.levelChooser->isEnabled());
  f.clueButtons[2]->click();
  QVERIFY(!f.levelChooser->isEnabled());
  // The fixed clue's field is off while "Unique Solution" is ticked.
  QVERIFY(!f.fixedClueBox->isEnabled());
  f.uniqueBox->click();
  // Option 2 is the one chosen at this moment, so the field depends on "Unique Solution" and not
  // on its own option being picked.
  QVERIFY(f.fixedClueBox->isEnabled());
  f.uniqueBox->click();
  QVERIFY(!f.fixedClueBox->isEnabled());
}

void CreationDialogTest::questionMarkExplains() {
  CreationDialog f(*s);
  f.uniqueHelpButton->click();
  // The sizes are compared as size_t because QCOMPARE wants both sides of the same type.
  QCOMPARE(port.messages.size(), size_t{1});
  QCOMPARE(port.messages[0],
           std::string("Check Yes if you wish to create puzzles that have unique solutions\r\n\r\n"
                       "In case you select this option, the Number of Constraints are assumed to be random\r\n"
                       "It is faster to create puzzles with unique solutions\r\n"
                       "when program has no restrictions on Number of Constraints"));
}

void CreationDialogTest::outputFilePicker() {
  QList<FileDialogRequest> seen;
  QString answer = QStringLiteral("/home/me/new.fut");
  FNDialog::SetDialogHook([&](const FileDialogRequest& r) {
    seen << r;
    return answer;
  });
  CreationDialog f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.outputFileBox->setText(QStringLiteral("/old.fut"));
  QTest::mouseClick(f.outputPicker->pushButton, Qt::LeftButton, {}, QPoint(4, 4));
  // One click must open the dialog once; a second request would show up here.
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].Title, QStringLiteral("Select an output Puzzle file"));
  QCOMPARE(seen[0].FilterLabel, QStringLiteral("Melnoka Files (*.fut;*.txt;*.dat)"));
  QCOMPARE(seen[0].Directory, QStringLiteral("/home/me/.local/share/melnoka/"));
  QVERIFY(seen[0].Save);
  QCOMPARE(f.outputFileBox->text(), answer);
  // The tool tip follows the text as well, so a name too long for the box can still be read.
  QCOMPARE(f.outputFileBox->toolTip(), answer);
  // Cancelled: the box keeps its file.
  answer.clear();
  QTest::mouseClick(f.outputPicker->pushButton, Qt::LeftButton, {}, QPoint(4, 4));
  // The second request shows that the dialog did open and was cancelled, so the unchanged text
  // below is not due to a click that went nowhere.
  QCOMPARE(seen.size(), 2);
  QCOMPARE(f.outputFileBox->text(), QStringLiteral("/home/me/new.fut"));
}

void CreationDialogTest::createChecksAndStaysOpen_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("size");
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("message");
  // The rows name the option by its index in clueButtons, and the entry goes into both the exact
  // and the upto field. A row breaks a single rule, since the test expects one message.
  QTest::newRow("no count") << "" << "04" << 5 << "" << "Specify number of puzzles to create";
  QTest::newRow("no clues on 6") << "2" << "06" << 0 << "" << "Must have clues in grid size >5";
  // Size 5 allows up to 5 clues, so 7 is refused; createAccepts passes with exactly 5.
  QTest::newRow("exactly 7 on 5") << "1" << "05" << 2 << "7" << "Must have <6 clues for grid size 5";
  QTest::newRow("upto on random") << "1" << "Random" << 3 << "4"
                                  << "Cannot fix number of clues in random puzzle size";
}

void CreationDialogTest::createChecksAndStaysOpen() {
  QFETCH(QString, count);
  QFETCH(QString, size);
  QFETCH(int, option);
  QFETCH(QString, entry);
  QFETCH(QString, message);
  CreationDialog f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.countBox->setText(count);
  f.sizeChooser->setCurrentText(size);
  // The option is clicked before the entry is filled in, the order a user would follow.
  f.clueButtons[option]->click();
  f.exactCluesBox->setText(entry);
  f.uptoCluesBox->setText(entry);
  f.createButton->click();
  // Exactly one message: checking stops at the first rule broken.
  QCOMPARE(port.messages.size(), size_t{1});
  QCOMPARE(QString::fromStdString(port.messages[0]), message);
  QCOMPARE(f.answer, QStringLiteral("X"));
  // The window stays open after a refusal, so the entries can be corrected and "Create" pressed
  // again.
  QVERIFY(f.isVisible());
}

void CreationDialogTest::createAccepts() {
  CreationDialog f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.sizeChooser->setCurrentText(QStringLiteral("05"));
  f.clueButtons[3]->click();
  f.uptoCluesBox->setText(QStringLiteral("5"));
  f.titleBox->setText(QStringLiteral("Morning set"));
  f.countBox->setText(QStringLiteral("3"));
  f.outputFileBox->setText(QStringLiteral("/home/me/out.fut"));
  f.createButton->click();
  QVERIFY(port.messages.empty());
  QCOMPARE(f.answer, QStringLiteral("Y"));
  QVERIFY(!f.isVisible());
  QCOMPARE(f.Choice().GridSize, 5);
  // An upto choice is handed on as a negative number, here 5 clues as -5.
  QCOMPARE(f.Choice().ClueMode, -5);
  // Settings keeps the entries as the texts typed, such as "05" and "3", where Choice holds the
  // numbers worked out from them. Both can still be read after the window has closed.
  const melnoka::CreationSettings c = f.Settings();
  QCOMPARE(c.SizeChoice, std::string("05"));
  QCOMPARE(c.ClueOption, 3);
  QCOMPARE(c.UptoClues, std::string("5"));
  QCOMPARE(c.Title, std::string("Morning set"));
  QCOMPARE(c.Count, std::string("3"));
  // Nobody touched the box here: setting the count to 3 cleared it.
  QVERIFY(!c.DisplayOnly);
  QCOMPARE(c.OutputFile, std::string("/home/me/out.fut"));
}

void CreationDialogTest::askAndCancel() {
  CreationDialog f(*s);
  // Ask fills the output box from the current puzzle file and starts with tag "X".
  QTimer::singleShot(0, &f, [&] {
    QCOMPARE(f.outputFileBox->text(), QString::fromStdString(s->PuzzleFile));
    QCOMPARE(f.createButton->text(), QStringLiteral("Create"));
    QCOMPARE(f.answer, QStringLiteral("X"));
    f.cancelButton->click();
  });
  // Ask does not return until the dialog is answered. The zero timer was started before the call,
  // so it fires in the event loop inside Ask, where its function can look at the dialog and press
  // a button.
  QVERIFY(!f.Ask());
  QVERIFY(!f.isVisible());
  // The window's close box counts as Cancel as well; "Create" answers yes.
  QTimer::singleShot(0, &f, [&] { f.close(); });
  QVERIFY(!f.Ask());
  // The start values pass the checks as they are, so one click is enough.
  QTimer::singleShot(0, &f, [&] { f.createButton->click(); });
  QVERIFY(f.Ask());
  QCOMPARE(f.answer, QStringLiteral("Y"));
}

// The run makes and writes its puzzles on a thread of its own; its progress and its end come to
// the program's board through the event loop, and Cancel stops it between two puzzles.
void CreationDialogTest::runWorksBesideTheWindow() {
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out.fut"));
  melnoka::SetStartupValues(*s);
  // The size has to be in place before the board is built from the state.
  s->GridSize = 4;
  melnoka::BuildBoard(*s);
  // The first pass runs to its end with 3 puzzles; the second asks for 100000, far more than it is
  // meant to finish, and is stopped on the way.
  for (bool stop : {false, true}) {
    CreationDialog f(*s);
    f.sizeChooser->setCurrentText(QStringLiteral("04"));
    f.countBox->setText(stop ? QStringLiteral("100000") : QStringLiteral("3"));
    f.outputFileBox->setText(out);
    f.createButton->click();
    QStringList captions;
    connect(&f, &CreationDialog::Progressed, this, [&] {
      // Progress may be reported more than once under the same caption, so a caption is kept the
      // first time alone.
      if (!captions.contains(QString::fromStdString(port.caption))) captions << QString::fromStdString(port.caption);
      // The fifth caption means that the fifth puzzle has begun and four are done, which is where
      // the lower bound of 4 further down comes from.
      if (stop && captions.size() == 5) f.StopRun();
    });
    // The -1 stands for a run that has not ended; EndRun replaces it with the number of puzzles
    // added, which is what the wait below looks for.
    int added = -1;
    connect(&f, &CreationDialog::Finished, this, [&] { added = f.EndRun(); });
    // Clears the port after "Create", so that the messages compared at the end come from the run
    // alone.
    port = ScriptedPort();
    f.StartRun();
    // The end of a run arrives through the event loop, which has not turned since StartRun, so
    // even a very quick run still counts as running here.
    QVERIFY(f.Running());
    QVERIFY(port.overlay);
    // Keeps handling events while it waits, without which neither progress nor the end would be
    // delivered.
    QTRY_VERIFY_WITH_TIMEOUT(added >= 0, 30000);
    QVERIFY(!f.Running());
    QVERIFY(!port.overlay);
    if (!stop) {
      QCOMPARE(added, 3);
      QCOMPARE(captions, (QStringList{"New 1 of 3", "New 2 of 3", "New 3 of 3"}));
    } else {
      QVERIFY(added >= 4 && added < 100000);
    }
    // The message must give the same number that EndRun returned, in the stopped run as well.
    QCOMPARE(port.messages, std::vector<std::string>{melnoka::WithBlank(added) + " Puzzles added to file: " + out.toStdString()});
  }
  // Read after the stopped run, where a record cut off in the middle would leave the file without
  // its closing line end.
  QFile file(out);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().endsWith("\r\n"));  // whole records only
}

void CreationDialogTest::coloursFromScheme() {
  // Three scheme entries matter here: 0 colours the buttons and the picker, 2 the window, frames
  // and lists, 5 the entry boxes. Text colours are not taken from the scheme but follow the
  // ground, white on the dark window and black in the light boxes.
  s->SchemeColours[0] = RGB(78, 88, 108);
  s->SchemeColours[2] = RGB(36, 40, 50);
  s->SchemeColours[5] = RGB(250, 252, 255);
  CreationDialog f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QCOMPARE(f.palette().color(QPalette::Window), QColor(36, 40, 50));
  QCOMPARE(f.cluesFrame->palette().color(QPalette::Window), QColor(36, 40, 50));
  QCOMPARE(f.clueButtons[2]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  QCOMPARE(f.sizeChooser->palette().color(QPalette::Button), QColor(36, 40, 50));
  QCOMPARE(f.titleBox->palette().color(QPalette::Base), QColor(250, 252, 255));
  QCOMPARE(f.outputFileBox->palette().color(QPalette::Text), QColor(0, 0, 0));
  QCOMPARE(f.createButton->palette().color(QPalette::Button), QColor(78, 88, 108));
  QCOMPARE(f.outputPicker->BackColor(), QColor(78, 88, 108));
  // A scheme chosen while the dialog was hidden shows the next time it is shown.
  f.hide();
  // Nothing tells the dialog about this change, so the colours have to be read again when it is
  // shown.
  s->SchemeColours[2] = RGB(240, 240, 234);
  f.show();
  QCOMPARE(f.palette().color(QPalette::Window), QColor(240, 240, 234));
  QCOMPARE(f.clueButtons[2]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// The number boxes take digits only, typed or pasted; the title takes anything.
void CreationDialogTest::numberBoxesTakeDigitsOnly() {
  CreationDialog f(*s);
  f.fixedClueBox->setEnabled(true);
  f.exactCluesBox->setEnabled(true);
  f.uptoCluesBox->setEnabled(true);
  for (QLineEdit* box : {f.countBox, f.fixedClueBox, f.exactCluesBox, f.uptoCluesBox}) {
    // A disabled field takes no keys, and the fixed clue and option fields can be off at the
    // start.
    box->setEnabled(true);
    box->clear();
    // Unwanted characters are dropped one at a time and the digits around them stay, so the
    // letters, the minus and the blank vanish and 123 remains.
    QTest::keyClicks(box, QStringLiteral("1a2-3 x"));
    QCOMPARE(box->text(), QStringLiteral("123"));
  }
  f.titleBox->clear();
  // The same kind of input passes unchanged here, so the filter belongs to the number boxes and
  // not to the whole dialog.
  QTest::keyClicks(f.titleBox, QStringLiteral("1a2"));
  QCOMPARE(f.titleBox->text(), QStringLiteral("1a2"));
}

// Supplies main with the application object that widgets need before they can be created.
QTEST_MAIN(CreationDialogTest)
#include "creation_dialog_test.moc"
