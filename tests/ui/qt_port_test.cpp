// The desktop program's user port: its message boxes, the busy pointer, and how it behaves
// once the program is ending.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "core/program_state.h"
#include "ui/qt_port.h"

using melnoka::ProgramState;
using melnoka::ui::QtPort;

class QtPortTest : public QObject {
  Q_OBJECT

  // Answers the next message box with the button of the given role, after noting what it showed.
  QString title, text;
  QStringList buttons;
  void AnswerNextBox(QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, this, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      buttons.clear();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      box->button(answer)->click();
    });
  }

 private slots:
  void messagesCarryTheProgramsTitle() {
    ProgramState s;
    int syncs = 0;
    QtPort port(s, nullptr, [&] { ++syncs; });
    AnswerNextBox(QMessageBox::Ok);
    port.MessageOk("File backed up as:\r\nx;01.fut");
    QCOMPARE(title, QStringLiteral("Melnoka"));
    QCOMPARE(text, QStringLiteral("File backed up as:\nx;01.fut"));
    QCOMPARE(buttons.size(), 1);
    QVERIFY(syncs > 0);  // the window was drawn before the box came up
  }

  void questionsAreYesOrNo() {
    ProgramState s;
    QtPort port(s, nullptr, {});
    AnswerNextBox(QMessageBox::Yes);
    QVERIFY(port.AskYesNo("Exit?"));
    QCOMPARE(buttons.size(), 2);
    AnswerNextBox(QMessageBox::No);
    QVERIFY(!port.AskYesNo("Exit?"));
  }

  void theBusyPointerComesAndGoes() {
    ProgramState s;
    {
      QtPort port(s, nullptr, {});
      port.SetBusyPointer(true);
      port.SetBusyPointer(true);
      QVERIFY(QApplication::overrideCursor());
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
      port.SetBusyPointer(false);
      QVERIFY(!QApplication::overrideCursor());
      port.SetBusyPointer(true);
    }
    QVERIFY(!QApplication::overrideCursor());  // also when the port goes while busy
  }

  // What the commands tell the window is kept as the window shows it: the texts of the count and
  // the information line, the position box set anew each time, and the colours once given.
  void theWindowsNoticesAreKeptAsShown() {
    ProgramState s;
    QtPort port(s, nullptr, {});
    QCOMPARE(port.notices.count, std::string("of"));
    QVERIFY(!port.notices.coloured);
    port.ShowStatus("Solved");
    port.ShowCaption("x.fut");
    port.ShowCount(12);
    port.ShowPuzzleInfo(9, 14, 0);
    port.ShowPosition(3);
    port.ShowPosition(3);
    port.ColourWindow(s.SchemeColours);
    QCOMPARE(port.notices.status, std::string("Solved"));
    QCOMPARE(port.notices.caption, std::string("x.fut"));
    QCOMPARE(port.notices.count, std::string(" of 12"));
    QCOMPARE(port.notices.info, (std::array<std::string, 3>{"9", "14", "0"}));
    QCOMPARE(port.notices.position, std::string("3"));
    QCOMPARE(port.notices.positionsSet, std::uint64_t{2});
    QVERIFY(port.notices.coloured);
    QCOMPARE(port.notices.colours, s.SchemeColours);
  }

  void anEndingProgramAsksNothing() {
    ProgramState s;
    QtPort port(s, nullptr, {});
    port.BeginClosing();
    port.MessageOk("Done");  // returns at once: no box is up to answer it
    QVERIFY(!port.AskYesNo("Discard all changes?"));
    QCOMPARE(port.GetFileName({}, "OPEN"), std::string());
  }
};

QTEST_MAIN(QtPortTest)
#include "qt_port_test.moc"
