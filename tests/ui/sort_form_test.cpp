// The sort dialog: its start values, the two file pickers, the sort's dialogue through the user
// port with the dialog following the sort's changes, Cancel in the middle of a sort, and colours.
#include <QTest>

#include <filesystem>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"
#include "ui/sort_form.h"

using melnoka::ProgramState;
using melnoka::RGB;
using melnoka::testing::ReadBytes;
using melnoka::testing::ScriptedPort;
using melnoka::testing::TempFolder;
using melnoka::testing::WriteBytes;
using melnoka::ui::FileDialogRequest;
using melnoka::ui::FNDialog;
using melnoka::ui::SortForm;

namespace {

// Builds one puzzle record: number line, title line, a size line and five board rows, each ended
// by CRLF. Record(2) starts with "#2" and "P2"; the rest is the same for every n. With a one-digit
// n a record is 80 bytes long.
std::string Record(int n) {
  return "#" + std::to_string(n) + "\r\nP" + std::to_string(n) +
         "\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n";
}

}  // namespace

// Qt Test runs init before and cleanup after each test slot, so every test builds its own SortForm
// on a fresh state, port and folder.
class SortFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    tmp = std::make_unique<TempFolder>();
    // Assigning a new value drops the messages, call count and onDoEvents callback of the previous
    // test, whose captured locals are gone. The object stays in place, so the pointer given to the
    // state holds.
    port = ScriptedPort();
    s = std::make_unique<ProgramState>();
    s->Port = &port;
    s->AppPath = tmp->dir();
    s->PuzzleFile = tmp->file("current.fut");
    std::string all;
    for (int k = 1; k <= 5; ++k) all += Record(k);
    WriteBytes(s->PuzzleFile, all);
  }
  // The hook is static and outlives the form, and the picker test's lambda refers to a local
  // vector. Clearing it here also works when a failed check leaves the test early.
  void cleanup() { FNDialog::SetDialogHook({}); }

  void startValues() {
    SortForm f(*s);
    QCOMPARE(f.windowTitle(), QStringLiteral("Sort Puzzle File"));
    QVERIFY(f.isModal());
    QCOMPARE(f.Text2->text(), QString::fromStdString(s->PuzzleFile));
    QVERIFY(f.Text1->text().isEmpty());
    const std::pair<QWidget*, const char*> tips[] = {
        {f.SourceFrame, "File name of the source puzzles"},
        {f.OutputFrame, "Sorted output will be stored in this file"},
        {f.CriteriaFrame, "Specify the sort criteria"},
        {f.OrderFrame, "Specify the sort order, random sort will reseqence the puzzle numbers"},
        {f.NumbersFrame, "Specify whether to resequence puzzle numbers"},
        {f.Command1, "Proceed with sort"},
        {f.Command2, "Take no action and exit"},
    };
    for (const auto& [w, tip] : tips) QCOMPARE(w->toolTip(), QString::fromLatin1(tip));
    QCOMPARE(f.SourceFrame->title(), QStringLiteral("Source Puzzles File"));
    QCOMPARE(f.OutputFrame->title(), QStringLiteral("Output File Name"));
    QCOMPARE(f.NumbersFrame->title(), QStringLiteral("Puzzle#s"));
    // Comparing whole lists fixes the number and order of the options as well as their words; the
    // sort test relies on it when it picks options by index.
    QStringList criteria, orders;
    for (auto* o : f.Option1) criteria << o->text();
    for (auto* o : f.Option2) orders << o->text();
    QCOMPARE(criteria, (QStringList{"Header", "No of Inequalities", "Puzzle Number", "Grid Size"}));
    QCOMPARE(orders, (QStringList{"Ascending", "Descending", "Random"}));
    QVERIFY(f.Option1[0]->isChecked());
    QVERIFY(f.Option2[0]->isChecked());
    QVERIFY(!f.Check1->isChecked());
    QCOMPARE(f.Check1->text(), QStringLiteral("Resequence"));
    QCOMPARE(f.Label1->text(), QStringLiteral("Start#"));
    QCOMPARE(f.Text3->text(), QStringLiteral("1"));
    QCOMPARE(f.Command1->text(), QStringLiteral("Sort"));
    QCOMPARE(f.Command2->text(), QStringLiteral("Cancel"));
  }

  void pickersFillTheirBoxes() {
    std::vector<FileDialogRequest> asked;
    // Stands in for the real file dialog: it keeps each request and answers with a path that shows
    // whether a save or an open was asked for.
    FNDialog::SetDialogHook([&](const FileDialogRequest& r) {
      asked.push_back(r);
      return r.Save ? QStringLiteral("/x/out.fut") : QStringLiteral("/x/in.fut");
    });
    SortForm f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // gf1 belongs to the output box and gf2 to the source box, so the save request comes first in
    // the list.
    QTest::mouseClick(f.gf1->Command1, Qt::LeftButton);
    QTest::mouseClick(f.gf2->Command1, Qt::LeftButton);
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[0].Title, QStringLiteral("Select sort output file"));
    QVERIFY(asked[0].Save);
    QCOMPARE(asked[1].Title, QStringLiteral("Select sort input file"));
    QVERIFY(!asked[1].Save);
    for (const auto& r : asked) {
      QCOMPARE(r.FilterLabel, QStringLiteral("Melnoka Files (*.fut;*.txt;*.dat)"));
      QCOMPARE(r.Directory, QString::fromStdString(s->AppPath));
    }
    QCOMPARE(f.Text1->text(), QStringLiteral("/x/out.fut"));
    QCOMPARE(f.Text1->toolTip(), QStringLiteral("/x/out.fut"));
    QCOMPARE(f.Text2->text(), QStringLiteral("/x/in.fut"));
  }

  void sortTalksThroughThePortAndStaysOpen() {
    SortForm f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Text1 is still empty here, so the sort is refused with a message and the dialog stays open
    // for another try.
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QCOMPARE(port.messages, std::vector<std::string>{"Specify output file name"});
    QVERIFY(f.isVisible());

    // Random numbers tick Resequence in the dialog; the progress shows while it runs.
    const std::string out = tmp->file("sorted.fut");
    f.Text1->setText(QString::fromStdString(out));
    // Index 2 is Puzzle Number, and on the next line Random. Check1 stays unticked and Text3 gets
    // "0", so the later tick and "1" can only come from the sort.
    f.Option1[2]->setChecked(true);
    f.Option2[2]->setChecked(true);
    f.Text3->setText(QStringLiteral("0"));
    // Events are served after every record; the count shows its first value, new values once a
    // frame has passed, and the last.
    QStringList progress;
    port.onDoEvents = [&] { progress << f.Label2->text(); };
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // Five records give ten calls, two for each record.
    QCOMPARE(progress.size(), 10);
    QCOMPARE(progress.front(), QStringLiteral("1"));
    QCOMPARE(progress.back(), QStringLiteral("0"));
    QVERIFY(f.Check1->isChecked());
    QCOMPARE(f.Text3->text(), QStringLiteral("1"));
    QVERIFY(f.Label2->text().isEmpty());
    // Only the last message is compared, since the refusal above is still in the list.
    QCOMPARE(port.messages.back(), "5 puzzles sorted to file:\r\n" + out);
    QVERIFY(f.isVisible());
    // The file of the main window is left as it was.
    QCOMPARE(ReadBytes(s->PuzzleFile).size(), ReadBytes(out).size());
  }

  void cancelDuringASortClosesAndWritesNothing() {
    SortForm f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const std::string out = tmp->file("sorted.fut");
    f.Text1->setText(QString::fromStdString(out));
    // The click on Cancel happens inside the click on Sort, which returns only after the sort has
    // stopped. A full run would make ten calls, so the third falls in the middle.
    port.onDoEvents = [&] {
      if (port.doEventsCalls == 3) QTest::mouseClick(f.Command2, Qt::LeftButton);
    };
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QCOMPARE(port.doEventsCalls, 3);
    QVERIFY(!f.isVisible());
    QVERIFY(port.messages.empty());
    QVERIFY(!std::filesystem::exists(out));
  }

  void coloursFromScheme() {
    // The colours are set before the form is built. Slot 2 is expected as the background, slot 5
    // in the text box and slot 0 on the buttons.
    s->SchemeColours[0] = RGB(200, 10, 10);
    s->SchemeColours[2] = RGB(10, 20, 30);
    s->SchemeColours[5] = RGB(250, 250, 200);
    SortForm f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(f.Option2[1]->palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(f.Option2[1]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(f.Text3->palette().color(QPalette::Base), QColor(250, 250, 200));
    QCOMPARE(f.Command1->palette().color(QPalette::Button), QColor(200, 10, 10));
    QCOMPARE(f.gf2->BackColor(), QColor(200, 10, 10));
  }

 private:
  // Members are destroyed in reverse order, so the state goes before the port it points to, and
  // the folder goes last.
  std::unique_ptr<TempFolder> tmp;
  ScriptedPort port;
  std::unique_ptr<ProgramState> s;
};

QTEST_MAIN(SortFormTest)
#include "sort_form_test.moc"
