// Every text a person reads is translatable: under a translation that marks each text it is
// asked for, the main window, its menus, its dialogs and what its commands say (messages,
// questions, status lines, the demonstration's step reports) show no words without the mark.
// Numbers, signs, file names, puzzle titles and the program's own name carry no words to
// translate and pass as they are.
#include <QAbstractButton>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>

#include "controls/about_window.h"
#include "controls/help_window.h"
#include "main_window_fixture.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"
#include "ui/sort_dialog.h"
#include "ui/statistics_window.h"

namespace {

const QString kOpen = QString::fromUtf8("\u27e6");
const QString kClose = QString::fromUtf8("\u27e7");

// Gives every text it is asked for back between the two marks.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    return kOpen + QString::fromUtf8(source) + kClose;
  }
};

// A text that shows words of the program's own that did not pass through the translation.
bool Unmarked(QString text) {
  text.remove('&');
  // The marked parts go, with what was put into them.
  static const QRegularExpression marked(QString(kOpen + ".*" + kClose), QRegularExpression::DotMatchesEverythingOption);
  text.remove(marked);
  // The languages name themselves; the program's name, its version, the files it names and
  // the difficulties (names, like the levels) stay as they are.
  static const QRegularExpression plain(
      QStringLiteral("(Melnoka( v?[0-9.]+)?|English|Deutsch|Fran\u00e7ais|OK|Gentle|Moderate|Tough|Fiendish|Beyond|\\S*/\\S*|\\S+\\.(fut|txt|dat|col|htm)\\b)"));
  text.remove(plain);
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  return text.contains(word);
}

}  // namespace

class MarkedTextsTest : public MainWindowTestBase {
  Q_OBJECT

  QStringList found;
  void Check(const QString& where, const QString& text) {
    if (Unmarked(text)) found << where + ": " + text;
  }
  void Check(const QString& where, const std::string& text) { Check(where, QString::fromStdString(text)); }
  // Every text of a window and of the widgets in it.
  void CheckWindow(QWidget* window) {
    Check(window->objectName() + " title", window->windowTitle());
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* c : all) {
      const QString name = QString::fromLatin1(c->metaObject()->className()) + " " + c->objectName();
      // What the person typed or chose (a title, a file name, a scheme) is theirs.
      if (qobject_cast<QLineEdit*>(c) || c->objectName() == QLatin1String("schemeChooser")) continue;
      Check(name + " tip", c->toolTip());
      Check(name + " name", c->accessibleName());
      if (auto* l = qobject_cast<QLabel*>(c)) Check(name, l->text());
      if (auto* b = qobject_cast<QAbstractButton*>(c)) Check(name, b->text());
      if (auto* g = qobject_cast<QGroupBox*>(c)) Check(name, g->title());
      if (auto* box = qobject_cast<QComboBox*>(c))
        for (int i = 0; i < box->count(); ++i) Check(name + " item", box->itemText(i));
      if (auto* b = qobject_cast<melnoka::ui::BoxControl*>(c)) Check(name + " tip", b->ToolTipText());
      for (QAction* a : c->actions()) Check(name + " action " + a->objectName(), a->text());
      if (auto* table = qobject_cast<QTableWidget*>(c)) {
        for (int k = 0; k < table->columnCount(); ++k)
          if (QTableWidgetItem* h = table->horizontalHeaderItem(k)) Check(name + " heading", h->text());
        for (int r = 0; r < table->rowCount(); ++r)
          for (int k = 0; k < table->columnCount(); ++k)
            if (QTableWidgetItem* item = table->item(r, k)) {
              Check(name + " cell", item->text());
              Check(name + " cell tip", item->toolTip());
            }
      }
    }
  }

 private slots:
  void initTestCase() { QCoreApplication::installTranslator(new MarkingTranslator); }
  void cleanup() { w.reset(); }

  void theWindowAndItsDialogsShowOnlyMarkedTexts() {
    OpenWithThreePuzzles();
    found.clear();
    CheckWindow(w.get());
    for (const MenuEntry& item : MenuTable())
      if (QAction* a = w->Action(MenuKey(item)); a && !item.hidden) Check(QString::fromStdString(MenuKey(item)), a->text());
    melnoka::ProgramState& s = w->state();
    s.DownloadAddress = "https://example.org/puzzles";
    melnoka::ui::SortDialog sort(s);
    melnoka::ui::AboutWindow about(s, melnoka::ui::ShippedDataDir());
    melnoka::ui::HelpWindow help(s);
    melnoka::ui::OverviewWindow overview(s, melnoka::ui::PrinterChoice::Program(), melnoka::ui::ShippedDataDir());
    melnoka::ui::CreationDialog creation(s);
    melnoka::ui::PrintDialog print(s, melnoka::ui::PrinterChoice::Program());
    s.Solves = {{"2026-12-19 21:40", {"", 0, 0}, 4, 1000, "Tough"}, {"2026-12-19 21:41", {"", 0, 0}, 5, 2000, ""}};
    melnoka::ui::StatisticsWindow statistics(s);
    for (QWidget* window :
         std::initializer_list<QWidget*>{&sort, &about, &help, &overview, &creation, &print, &statistics})
      CheckWindow(window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
  }

  void whatTheCommandsSayIsMarked() {
    OpenWithThreePuzzles();
    found.clear();
    // The demonstration: its hint, then each step's report.
    w->Action("autoSolveWithPause")->trigger();
    int steps = 0;
    for (; steps < 60 && w->state().PausedSolveRunning; ++steps) QTest::keyClick(w.get(), Qt::Key_Space);
    QVERIFY(steps > 3);
    // Messages, questions, the status line and the busy text, of commands of every menu.
    port->answers = {false, false, false, false, true, true, true};
    w->askSinglePuzzle = [](melnoka::ui::SingleChoice&) { return true; };  // its size, any difficulty
    for (const char* key : {"verify", "clearGrid", "clearNumbers", "clearConstraints", "delete", "reload", "autoSolve",
                            "viewSolution", "editPuzzle", "editPuzzle", "singlePuzzle"})
      w->Action(key)->trigger();
    for (const std::string& m : port->messages) Check("message", m);
    for (const std::string& q : port->questions) Check("question", q);
    for (const std::string& t : port->statuses) Check("status", t);
    QVERIFY(port->statuses.size() > 5);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
  }
};

QTEST_MAIN(MarkedTextsTest)
#include "marked_texts_test.moc"
