// The creation dialog: its start values, how its controls follow each other, the output
// file picker, the checks on "Create", and its colours from the scheme.
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "support/scripted_port.h"
#include "ui/creation_dialog.h"

using melnoka::ProgramState;
using melnoka::RGB;
using melnoka::testing::ScriptedPort;
using melnoka::ui::FileDialogRequest;
using melnoka::ui::FNDialog;
using melnoka::ui::Form3;

namespace {

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace

class CreationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    s = std::make_unique<ProgramState>();
    s->Port = &port;
    port = ScriptedPort();
    s->AppPath = "/home/me/.local/share/melnoka/";
    s->PuzzleFile = "/home/me/.local/share/melnoka/puzzles.fut";
  }
  void cleanup() { FNDialog::SetDialogHook({}); }

  void startValues();
  void controlsFollowEachOther();
  void questionMarkExplains();
  void outputFilePicker();
  void createChecksAndStaysOpen_data();
  void createChecksAndStaysOpen();
  void createAccepts();
  void askAndCancel();
  void coloursFromScheme();

 private:
  ScriptedPort port;
  std::unique_ptr<ProgramState> s;
};

void CreationDialogTest::startValues() {
  Form3 f(*s);
  QCOMPARE(f.windowTitle(), QStringLiteral("Create New Puzzles"));
  QCOMPARE(Items(f.Combo1), (QStringList{"Random", "03", "04", "05", "06", "07", "08", "09"}));
  QCOMPARE(f.Combo1->currentText(), QStringLiteral("Random"));
  QCOMPARE(Items(f.Combo2), (QStringList{"VeryEasy", "Easy", "Hard", "VeryHard"}));
  QCOMPARE(f.Combo2->currentText(), QStringLiteral("VeryHard"));
  QVERIFY(!f.Combo2->isEnabled());
  QVERIFY(f.Check3->isChecked());
  QVERIFY(f.Option1[5]->isChecked());
  QCOMPARE(f.Option1[1]->text(), QStringLiteral("Fixed Clue               at random locations"));
  QCOMPARE(f.Option1[4]->text(), QStringLiteral("                               Set Clues by difficulty"));
  QVERIFY(f.Check1->isChecked());
  QCOMPARE(f.Text1->text(), QStringLiteral("1"));
  QCOMPARE(f.label3->text(), QStringLiteral("No of Puzzles to create"));
  for (QLineEdit* box : {f.Text2, f.Text3, f.Text4, f.Text5}) QVERIFY(box->text().isEmpty());
  QCOMPARE(f.InFileFrame->title(), QStringLiteral("Output File"));
  QCOMPARE(f.InFileFrame->toolTip(), QStringLiteral("New Puzzles will be stored in this file"));
  QCOMPARE(f.Command1->toolTip(), QStringLiteral("Create new puzzle(s)"));
  QCOMPARE(f.Command2->text(), QStringLiteral("Cancel"));
  QCOMPARE(f.Command2->toolTip(), QStringLiteral("Take no action and exit"));
  QCOMPARE(f.Tag, QStringLiteral("X"));

  // The entry fields sit inside the gaps of their captions.
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  for (int i : {1, 2, 3, 4}) {
    QWidget* field = f.Option1[i]->findChild<QWidget*>();
    QVERIFY(field);
    QVERIFY(f.Option1[i]->rect().contains(field->geometry()));
  }
}

void CreationDialogTest::controlsFollowEachOther() {
  Form3 f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  // Text1 and Check1.
  f.Text1->setText(QStringLiteral("3"));
  QVERIFY(!f.Check1->isChecked());
  f.Text1->setText(QStringLiteral("1"));
  QVERIFY(f.Check1->isChecked());
  f.Text1->setText(QStringLiteral("12"));
  QTest::mouseClick(f.Check1, Qt::LeftButton, {}, QPoint(6, f.Check1->height() / 2));
  QVERIFY(f.Check1->isChecked());
  QCOMPARE(f.Text1->text(), QStringLiteral("1"));
  // The level list only with option 4.
  f.Option1[4]->click();
  QVERIFY(f.Combo2->isEnabled());
  f.Option1[2]->click();
  QVERIFY(!f.Combo2->isEnabled());
  // The fixed clue's field is off while "Unique Solution" is ticked.
  QVERIFY(!f.Text2->isEnabled());
  f.Check3->click();
  QVERIFY(f.Text2->isEnabled());
  f.Check3->click();
  QVERIFY(!f.Text2->isEnabled());
}

void CreationDialogTest::questionMarkExplains() {
  Form3 f(*s);
  f.Command4->click();
  QCOMPARE(port.messages.size(), size_t{1});
  QCOMPARE(port.messages[0],
           std::string("Check Yes if you wish to create puzzles that have unique solutions\r\n\r\n"
                       "In case you select this option, the Number of Contraints are assumed to be random\r\n"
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
  Form3 f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.FileNow->setText(QStringLiteral("/old.fut"));
  QTest::mouseClick(f.gf1->Command1, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].Title, QStringLiteral("Melnoka"));
  QCOMPARE(seen[0].FilterLabel, QStringLiteral("Melnoka Files (*.fut;*.txt;*.dat)"));
  QCOMPARE(seen[0].Directory, QStringLiteral("/home/me/.local/share/melnoka/"));
  QVERIFY(seen[0].Save);
  QCOMPARE(f.FileNow->text(), answer);
  QCOMPARE(f.FileNow->toolTip(), answer);
  // Cancelled: the box keeps its file.
  answer.clear();
  QTest::mouseClick(f.gf1->Command1, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(seen.size(), 2);
  QCOMPARE(f.FileNow->text(), QStringLiteral("/home/me/new.fut"));
}

void CreationDialogTest::createChecksAndStaysOpen_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("size");
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QString>("message");
  QTest::newRow("no count") << "" << "04" << 5 << "" << "Specify number of puzzles to create";
  QTest::newRow("no clues on 6") << "2" << "06" << 0 << "" << "Must have clues in grid size >5";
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
  Form3 f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.Text1->setText(count);
  f.Combo1->setCurrentText(size);
  f.Option1[option]->click();
  f.Text3->setText(entry);
  f.Text4->setText(entry);
  f.Command1->click();
  QCOMPARE(port.messages.size(), size_t{1});
  QCOMPARE(QString::fromStdString(port.messages[0]), message);
  QCOMPARE(f.Tag, QStringLiteral("X"));
  QVERIFY(f.isVisible());
}

void CreationDialogTest::createAccepts() {
  Form3 f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.Combo1->setCurrentText(QStringLiteral("05"));
  f.Option1[3]->click();
  f.Text4->setText(QStringLiteral("5"));
  f.Text5->setText(QStringLiteral("Morning set"));
  f.Text1->setText(QStringLiteral("3"));
  f.FileNow->setText(QStringLiteral("/home/me/out.fut"));
  f.Command1->click();
  QVERIFY(port.messages.empty());
  QCOMPARE(f.Tag, QStringLiteral("Y"));
  QVERIFY(!f.isVisible());
  QCOMPARE(f.Choice().GridSize, 5);
  QCOMPARE(f.Choice().ClueMode, -5);
  const melnoka::CreationSettings c = f.Settings();
  QCOMPARE(c.SizeChoice, std::string("05"));
  QCOMPARE(c.ClueOption, 3);
  QCOMPARE(c.UptoClues, std::string("5"));
  QCOMPARE(c.Title, std::string("Morning set"));
  QCOMPARE(c.Count, std::string("3"));
  QVERIFY(!c.DisplayOnly);
  QCOMPARE(c.OutputFile, std::string("/home/me/out.fut"));
}

void CreationDialogTest::askAndCancel() {
  Form3 f(*s);
  // Ask fills the output box from the current puzzle file and starts with tag "X".
  QTimer::singleShot(0, &f, [&] {
    QCOMPARE(f.FileNow->text(), QString::fromStdString(s->PuzzleFile));
    QCOMPARE(f.Command1->text(), QStringLiteral("Create"));
    QCOMPARE(f.Tag, QStringLiteral("X"));
    f.Command2->click();
  });
  QVERIFY(!f.Ask());
  QVERIFY(!f.isVisible());
  // The window's close box counts as Cancel as well; "Create" answers yes.
  QTimer::singleShot(0, &f, [&] { f.close(); });
  QVERIFY(!f.Ask());
  QTimer::singleShot(0, &f, [&] { f.Command1->click(); });
  QVERIFY(f.Ask());
  QCOMPARE(f.Tag, QStringLiteral("Y"));
}

void CreationDialogTest::coloursFromScheme() {
  s->SchemeColours[0] = RGB(78, 88, 108);
  s->SchemeColours[2] = RGB(36, 40, 50);
  s->SchemeColours[5] = RGB(250, 252, 255);
  Form3 f(*s);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QCOMPARE(f.palette().color(QPalette::Window), QColor(36, 40, 50));
  QCOMPARE(f.Frame1->palette().color(QPalette::Window), QColor(36, 40, 50));
  QCOMPARE(f.Option1[2]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  QCOMPARE(f.Combo1->palette().color(QPalette::Button), QColor(36, 40, 50));
  QCOMPARE(f.Text5->palette().color(QPalette::Base), QColor(250, 252, 255));
  QCOMPARE(f.FileNow->palette().color(QPalette::Text), QColor(0, 0, 0));
  QCOMPARE(f.Command1->palette().color(QPalette::Button), QColor(78, 88, 108));
  QCOMPARE(f.gf1->BackColor(), QColor(78, 88, 108));
  // A scheme chosen while the dialog was hidden shows the next time it is shown.
  f.hide();
  s->SchemeColours[2] = RGB(240, 240, 234);
  f.show();
  QCOMPARE(f.palette().color(QPalette::Window), QColor(240, 240, 234));
  QCOMPARE(f.Option1[2]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

QTEST_MAIN(CreationDialogTest)
#include "creation_dialog_test.moc"
