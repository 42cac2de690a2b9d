// The sort dialog: its start values, the two file pickers, the sort's dialogue through the user
// port with the dialog following the sort's changes while the sort runs on its own thread,
// Cancel in the middle of a sort, and colours.
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "support/records.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"
#include "ui/sort_dialog.h"

using melnoka::ProgramState;
using melnoka::RGB;
using melnoka::testing::ReadBytes;
using melnoka::testing::Records;
using melnoka::testing::ScriptedPort;
using melnoka::testing::TempFolder;
using melnoka::testing::WriteBytes;
using melnoka::ui::FileDialogRequest;
using melnoka::ui::FNDialog;
using melnoka::ui::SortDialog;

// Tests that run the real dialog against a scripted port. The dialog reaches the port through the
// ProgramState it is built on, so whatever a sort says ends up in port.messages and can be checked
// there. Tests that stop a sort midway do it in onWorkerChange, which runs on the sort's thread
// while the test goes on clicking in its own.
class SortDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function, so no test sees the folder, messages or state of
  // the one before. Assigning a new ScriptedPort clears the old one but keeps its address.
  void init() {
    tmp = std::make_unique<TempFolder>();
    port = ScriptedPort();
    s = std::make_unique<ProgramState>();
    s->Port = &port;
    s->AppPath = tmp->dir();
    s->PuzzleFile = tmp->file("current.fut");
    // Five records, which is the count the closing message of a finished sort has to name.
    WriteBytes(s->PuzzleFile, Records(5));
  }
  // The hook is shared by all FNDialog objects and may hold references to a test's locals.
  // Clearing it here works even when a failed check leaves the test early.
  void cleanup() { FNDialog::SetDialogHook({}); }

  // The dialog is never shown here, so these values must already stand once the constructor
  // returns.
  void startValues() {
    SortDialog f(*s);
    QCOMPARE(f.windowTitle(), QStringLiteral("Sort Puzzle File"));
    QVERIFY(f.isModal());
    QCOMPARE(f.sourceFileBox->text(), QString::fromStdString(s->PuzzleFile));
    QVERIFY(f.outputFileBox->text().isEmpty());
    const std::pair<QWidget*, const char*> tips[] = {
        {f.sourceFrame, "File name of the source puzzles"},
        {f.outputFrame, "Sorted output will be stored in this file"},
        {f.criterionFrame, "Specify the sort criteria"},
        {f.orderFrame, "Specify the sort order, random sort will resequence the puzzle numbers"},
        {f.numbersFrame, "Specify whether to resequence puzzle numbers"},
        {f.sortButton, "Proceed with sort"},
        {f.cancelButton, "Take no action and exit"},
    };
    for (const auto& [w, tip] : tips) QCOMPARE(w->toolTip(), QString::fromLatin1(tip));
    QCOMPARE(f.sourceFrame->title(), QStringLiteral("Source Puzzles File"));
    QCOMPARE(f.outputFrame->title(), QStringLiteral("Output File Name"));
    QCOMPARE(f.numbersFrame->title(), QStringLiteral("Puzzle#s"));
    QStringList criteria, orders;
    // Collecting the texts in array order also fixes what each index means: criterionButtons[2] is
    // Puzzle Number and orderButtons[2] is Random, as the sort test below relies on.
    for (auto* o : f.criterionButtons) criteria << o->text();
    for (auto* o : f.orderButtons) orders << o->text();
    QCOMPARE(criteria, (QStringList{"Header", "No of Inequalities", "Puzzle Number", "Grid Size", "Difficulty"}));
    QCOMPARE(orders, (QStringList{"Ascending", "Descending", "Random"}));
    QVERIFY(f.criterionButtons[0]->isChecked());
    QVERIFY(f.orderButtons[0]->isChecked());
    QVERIFY(!f.renumberBox->isChecked());
    QCOMPARE(f.renumberBox->text(), QStringLiteral("Resequence"));
    QCOMPARE(f.firstNumberLabel->text(), QStringLiteral("Start#"));
    QCOMPARE(f.firstNumberBox->text(), QStringLiteral("1"));
    QCOMPARE(f.sortButton->text(), QStringLiteral("Sort"));
    QCOMPARE(f.cancelButton->text(), QStringLiteral("Cancel"));
  }

  void pickersFillTheirBoxes() {
    std::vector<FileDialogRequest> asked;
    // Answers by the Save flag, so a picker that asked for the wrong kind of dialog would put the
    // wrong path in its box.
    FNDialog::SetDialogHook([&](const FileDialogRequest& r) {
      asked.push_back(r);
      return r.Save ? QStringLiteral("/x/out.fut") : QStringLiteral("/x/in.fut");
    });
    SortDialog f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The output picker is clicked first, which makes asked[0] its request and asked[1] the
    // source's.
    QTest::mouseClick(f.outputPicker->pushButton, Qt::LeftButton);
    QTest::mouseClick(f.sourcePicker->pushButton, Qt::LeftButton);
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[0].Title, QStringLiteral("Select sort output file"));
    QVERIFY(asked[0].Save);
    QCOMPARE(asked[1].Title, QStringLiteral("Select sort input file"));
    QVERIFY(!asked[1].Save);
    for (const auto& r : asked) {
      QCOMPARE(r.FilterLabel, QStringLiteral("Melnoka Files (*.fut;*.txt;*.dat)"));
      QCOMPARE(r.Directory, QString::fromStdString(s->AppPath));
    }
    QCOMPARE(f.outputFileBox->text(), QStringLiteral("/x/out.fut"));
    QCOMPARE(f.outputFileBox->toolTip(), QStringLiteral("/x/out.fut"));
    QCOMPARE(f.sourceFileBox->text(), QStringLiteral("/x/in.fut"));
  }

  void sortTalksThroughThePortAndStaysOpen() {
    SortDialog f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // With the output box still empty, the click ends in a message and the dialog stays up for
    // another try.
    QTest::mouseClick(f.sortButton, Qt::LeftButton);
    QCOMPARE(port.messages, std::vector<std::string>{"Specify output file name"});
    QVERIFY(f.isVisible());

    // Random numbers tick Resequence in the dialog; the progress shows while it runs.
    const std::string out = tmp->file("sorted.fut");
    f.outputFileBox->setText(QString::fromStdString(out));
    f.criterionButtons[2]->setChecked(true);
    f.orderButtons[2]->setChecked(true);
    // The 0 typed here has to read 1 once the sort has ended.
    f.firstNumberBox->setText(QStringLiteral("0"));
    // The sort runs on a thread of its own: held after its first record (its second change,
    // after Resequence), it leaves the dialog showing that count and serving events, and lets no
    // events run itself.
    std::atomic<bool> release{false};
    // Atomic because the hook counts on the sort's thread.
    std::atomic<int> changes{0};
    // Change 1 passes and change 2 waits for release. Testing Cancelled as well lets a cancelled
    // sort leave the loop when release never comes.
    f.onWorkerChange = [&](const melnoka::SortProgress& p) {
      if (++changes == 2)
        while (!release && !p.Cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // The spy counts only signals sent after it is made, so it has to exist before the click.
    QSignalSpy ended(&f, &SortDialog::SortEnded);
    QTest::mouseClick(f.sortButton, Qt::LeftButton);
    QVERIFY(f.Sorting());
    // QTRY_VERIFY keeps the event loop turning while it polls, so the dialog can take in the
    // change while the sort is held.
    QTRY_VERIFY(f.renumberBox->isChecked());  // Resequence, told before the first record
    QTRY_COMPARE(f.progressLabel->text(), QStringLiteral("1"));
    QTest::mouseClick(f.sortButton, Qt::LeftButton);  // one sort at a time
    release = true;
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!f.Sorting());
    QVERIFY(f.renumberBox->isChecked());
    QCOMPARE(f.firstNumberBox->text(), QStringLiteral("1"));
    QVERIFY(f.progressLabel->text().isEmpty());
    // The missing file name and the result make two; a second sort started by the extra click
    // would have added to them.
    QCOMPARE(port.messages.size(), std::size_t{2});
    QCOMPARE(port.messages.back(), "5 puzzles sorted to file:\r\n" + out);
    QVERIFY(f.isVisible());
    // The file of the main window is left as it was.
    QCOMPARE(ReadBytes(s->PuzzleFile).size(), ReadBytes(out).size());
  }

  void cancelDuringASortClosesAndWritesNothing() {
    SortDialog f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const std::string out = tmp->file("sorted.fut");
    f.outputFileBox->setText(QString::fromStdString(out));
    // The sort is held at its third change until Cancel has been clicked.
    std::atomic<int> changes{0};
    f.onWorkerChange = [&](const melnoka::SortProgress& p) {
      if (++changes == 3)
        while (!p.Cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QSignalSpy ended(&f, &SortDialog::SortEnded);
    QTest::mouseClick(f.sortButton, Qt::LeftButton);
    // Waiting for the hold makes sure that Cancel lands in the middle of the sort.
    QTRY_COMPARE(changes.load(), 3);
    QTest::mouseClick(f.cancelButton, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    // The dialog is hidden right after the click, but the end needs waiting for, as the sort's
    // thread must first notice the cancel.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(changes.load(), 3);  // it stopped at once
    QVERIFY(port.messages.empty());
    QVERIFY(!std::filesystem::exists(out));
    QVERIFY(f.progressLabel->text().isEmpty());
  }

  // A dialog closed while its sort runs (File > Sort returns) stops the sort and waits for it.
  void closingTheDialogEndsItsSort() {
    const std::string out = tmp->file("sorted.fut");
    {
      // The inner block destroys the dialog while the hook still holds the sort. The hook lets go
      // only on Cancelled, so a destructor that waited without cancelling would never return.
      SortDialog f(*s);
      f.show();
      f.outputFileBox->setText(QString::fromStdString(out));
      f.onWorkerChange = [](const melnoka::SortProgress& p) {
        while (!p.Cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      };
      QTest::mouseClick(f.sortButton, Qt::LeftButton);
      QVERIFY(f.Sorting());
    }
    QVERIFY(port.messages.empty());
    QVERIFY(!std::filesystem::exists(out));
    QVERIFY(!port.busy);
  }

  void coloursFromScheme() {
    // Three distinct colours, set before the dialog is built, show which entry goes where: 0 to
    // the buttons and picker, 2 to the window, 5 to the text box.
    s->SchemeColours[0] = RGB(200, 10, 10);
    s->SchemeColours[2] = RGB(10, 20, 30);
    s->SchemeColours[5] = RGB(250, 250, 200);
    SortDialog f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(f.orderButtons[1]->palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(f.orderButtons[1]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(f.firstNumberBox->palette().color(QPalette::Base), QColor(250, 250, 200));
    QCOMPARE(f.sortButton->palette().color(QPalette::Button), QColor(200, 10, 10));
    QCOMPARE(f.sourcePicker->BackColor(), QColor(200, 10, 10));
  }

 private:
  std::unique_ptr<TempFolder> tmp;
  // Declared before s, so it is destroyed after the state that points to it.
  ScriptedPort port;
  std::unique_ptr<ProgramState> s;
};

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(SortDialogTest)
#include "sort_dialog_test.moc"
