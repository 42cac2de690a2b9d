// Texts that come from files (puzzle titles, file and folder names) are shown as they stand in
// every window: never taken for markup, so a title cannot make a label bold, load a picture or
// show a link.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/records.h"
#include "support/scripted_port.h"
#include "support/window_fixture.h"
#include "ui/creation_dialog.h"
#include "ui/main_window.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"
#include "ui/qt_port.h"
#include "draw/shipped_files.h"
#include "ui/sort_dialog.h"

using melnoka::testing::Record;
using melnoka::testing::ScriptedPort;
using melnoka::testing::WindowFixture;
using melnoka::testing::WriteBytes;
using melnoka::ui::MainWindow;

namespace {

const char* const kTitle = "<b>Bold</b> <img src=missing.png> <a href=file:///etc/passwd>link</a>";

// What a tooltip shows of its text: Qt takes a text that might be rich text for markup.
QString ShownToolTip(const QString& tip) {
  if (!Qt::mightBeRichText(tip)) return tip;
  QTextDocument d;
  d.setHtml(tip);
  return d.toPlainText();
}

// Every label of the window that holds a text shows it as plain text; "" or the first that does not.
QString LabelsNotPlain(QWidget* window) {
  for (QLabel* l : window->findChildren<QLabel*>())
    if (l->pixmap().isNull() && l->textFormat() != Qt::PlainText)
      return l->objectName() + " \"" + l->text() + "\"";
  return QString();
}

template <typename T>
T* Shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

}  // namespace

class PlainTextTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<ScriptedPort> port;
  std::unique_ptr<MainWindow> w;
  QString app;

  // Runs `inside` once the dialog of type T is up, then closes it.
  template <typename T>
  void WhenShown(const std::function<void(T*)>& inside) {
    QTimer::singleShot(0, [inside] {
      T* t = Shown<T>();
      QVERIFY(t);
      inside(t);
      if (t->isVisible()) static_cast<QDialog*>(t)->reject();
    });
  }

 private slots:
  void init() {
    home = std::make_unique<WindowFixture>(QStringLiteral("<b>app<i>"));
    app = home->app;
    QVERIFY(QDir(app).exists());
    WriteBytes(app + "puzzles.fut", Record("#1", kTitle));
    port = std::make_unique<ScriptedPort>();
    w = std::make_unique<MainWindow>(port.get());
    QVERIFY(home->Show(*w));
    melnoka::ui::PrinterChoice::Program().installed = [] { return QStringList(); };
  }
  void cleanup() {
    w.reset();
    melnoka::ui::PrinterChoice::Program().installed = {};
  }

  void mainWindowAndOverview() {
    QCOMPARE(w->titleBox->text(), QString::fromUtf8(kTitle));
    QCOMPARE(LabelsNotPlain(w.get()), QString());
    WhenShown<melnoka::ui::OverviewWindow>([](melnoka::ui::OverviewWindow* f) {
      QCOMPARE(LabelsNotPlain(f), QString());
      const QPoint at(int(1000 / 15.0), int(1000 / 15.0));
      QMouseEvent move(QEvent::MouseMove, at, f->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(f, &move);
      QTest::mouseClick(f, Qt::LeftButton, {}, at);
      QCOMPARE(f->infoLabel->text(), "P#1 " + QString::fromUtf8(kTitle));
    });
    w->Action("view")->trigger();
  }

  // The dialogs that name the puzzle file: their labels, and the file box's tooltip.
  void dialogs() {
    const QString file = app + "puzzles.fut";
    WhenShown<melnoka::ui::PrintDialog>([&](melnoka::ui::PrintDialog* d) {
      QCOMPARE(LabelsNotPlain(d), QString());
      QCOMPARE(ShownToolTip(d->fileBox->toolTip()), file);
    });
    w->Action("printFromFile")->trigger();
    WhenShown<melnoka::ui::CreationDialog>([&](melnoka::ui::CreationDialog* d) {
      QCOMPARE(LabelsNotPlain(d), QString());
      QCOMPARE(ShownToolTip(d->outputFileBox->toolTip()), file);
    });
    w->Action("multiplePuzzles")->trigger();
    WhenShown<melnoka::ui::SortDialog>([&](melnoka::ui::SortDialog* d) { QCOMPARE(LabelsNotPlain(d), QString()); });
    w->Action("sort")->trigger();
  }

  // The program's message boxes and questions show their text as it is.
  void messageBoxes() {
    melnoka::ProgramState s;
    melnoka::ui::QtPort boxes(s, w.get(), [] {});
    const std::string text = std::string("Error reading puzzle# 1 in file:\r\n") + kTitle;
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    auto look = [&] {
      QTimer::singleShot(0, [&] {
        QMessageBox* box = Shown<QMessageBox>();
        QVERIFY(box);
        format = box->textFormat();
        shown = box->text();
        box->done(QMessageBox::No);
      });
    };
    look();
    boxes.MessageOk(text);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.contains(QString::fromUtf8(kTitle)), qPrintable(shown));
    format = Qt::AutoText;
    look();
    boxes.AskYesNo(text);
    QCOMPARE(format, Qt::PlainText);
  }
};

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
