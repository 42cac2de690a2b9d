// The windows under a dark desktop palette with the default colour scheme: the program's own
// dialogs keep one light look (no dark disc in a light dialog), and the message boxes and the
// file dialog keep the desktop's look whole; every text stands out from what it is drawn on.
// Set MELNOKA_SHOT_DIR to a folder to keep the pictures for a look by eye.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "core/colours.h"
#include "support/window_fixture.h"
#include "ui/main_window.h"
#include <QComboBox>
#include "draw/bitmap_export.h"
#include "ui/board_view.h"
#include "controls/scheme_colour.h"
#include "edit/cell_edit.h"
#include "support/board_text.h"

using melnoka::testing::WindowFixture;
using melnoka::ui::MainWindow;

namespace {

double Luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A palette colour as the program keeps its colours, 8 bits a channel.
melnoka::Colour Rgb(const QColor& c) { return melnoka::RGB(c.red(), c.green(), c.blue()); }

// A desktop theme's dark palette, as a platform theme hands it over.
QPalette DarkDesktop() {
  QPalette p;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Light, QColor(90, 90, 90));
  p.setColor(QPalette::Midlight, QColor(70, 70, 70));
  p.setColor(QPalette::Mid, QColor(40, 40, 40));
  p.setColor(QPalette::Dark, QColor(25, 25, 25));
  p.setColor(QPalette::Shadow, Qt::black);
  return p;
}

// What is wrong with the colours of a window and everything in it, "" when nothing is: a text
// role that hardly stands out from its background (disabled text is faded on purpose), or
// fields and indicators (Base) of another lightness than the surface they sit on.
QString Unreadable(QWidget* window) {
  QList<QWidget*> all = window->findChildren<QWidget*>();
  all.prepend(window);
  for (QWidget* w : all) {
    if (!w->isVisibleTo(window)) continue;
    const QPalette& p = w->palette();
    const QString name = QStringLiteral("%1 '%2' in %3")
                             .arg(QLatin1String(w->metaObject()->className()), w->objectName(), window->windowTitle());
    for (auto [back, fore] : {std::pair{QPalette::Window, QPalette::WindowText}, {QPalette::Base, QPalette::Text},
                              {QPalette::Button, QPalette::ButtonText}}) {
      if (w->isEnabled() && melnoka::ContrastRatio(Rgb(p.color(back)), Rgb(p.color(fore))) < 4.5)
        return name + QStringLiteral(": %1 on %2").arg(p.color(fore).name(), p.color(back).name());
    }
    const bool lightSurface = Luminance(p.color(QPalette::Window)) > 0.18;
    const bool lightBase = Luminance(p.color(QPalette::Base)) > 0.18;
    if (lightSurface != lightBase)
      return name + QStringLiteral(": fields %1 on a surface %2")
                        .arg(p.color(QPalette::Base).name(), p.color(QPalette::Window).name());
  }
  return {};
}

}  // namespace

class DarkDesktopTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> home;
  std::unique_ptr<MainWindow> w;

  // Chooses a menu item and looks at the window it opens, then closes that window.
  QString Inspect(const std::string& key, const QString& shot) {
    QString found = QStringLiteral("no window opened");
    QTimer::singleShot(100, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      found = Unreadable(modal);
      const QByteArray dir = qgetenv("MELNOKA_SHOT_DIR");
      if (!dir.isEmpty()) modal->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(shot + ".png"));
      modal->close();
    });
    w->Action(key)->trigger();
    return found;
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkDesktop());
    home = std::make_unique<WindowFixture>();
    w = std::make_unique<MainWindow>();
    QVERIFY(home->Show(*w));
    QCOMPARE(QString::fromStdString(w->state().ColourSchemeFile), QStringLiteral("default.col"));
  }

  void everyWindowStaysReadable_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("print dialog") << "printFromFile";
    QTest::newRow("creation dialog") << "multiplePuzzles";
    QTest::newRow("sort dialog") << "sort";
    QTest::newRow("about window") << "about";
    QTest::newRow("file dialog") << "load";
    QTest::newRow("message box") << "verify";
    QTest::newRow("question") << "exit";
  }

  void everyWindowStaysReadable() {
    QFETCH(QString, key);
    const QString why = Inspect(key.toStdString(), key);
    QVERIFY2(why.isEmpty(), qPrintable(why));
  }

  // The signs stand out from the board (contrast 4.5 at least) under the dark desktop: in the
  // board's own look before any scheme, and in a light and a dark scheme.
  void theSignsStayReadable_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("no scheme") << "";
    QTest::newRow("default") << "default";
    QTest::newRow("midnight") << "midnight";
  }

  void theSignsStayReadable() {
    QFETCH(QString, scheme);
    auto& s = w->state();
    if (!scheme.isEmpty()) emit w->schemeChooser->activated(w->schemeChooser->findText(scheme));
    w->RunCommand([&] { melnoka::NewGrid(s, 0); });
    melnoka::testing::PutSign(s, s.CellIndex[1][2], "<");
    melnoka::testing::PutSign(s, s.CellIndex[2][1], "^");
    w->SyncFromModel();
    const melnoka::ui::WindowColours colours = scheme.isEmpty() ? nullptr : w->windowColours();
    const QImage picture = melnoka::ui::BoardPicture(s, colours, 2.0, w->boardView->palette(), w->font());
    for (int sign : {s.CellIndex[1][2], s.CellIndex[2][1]}) {
      const QRectF space = melnoka::ui::BoardSignSpace(s, 840, sign);
      const QRect r = QRectF(space.topLeft() * 2, space.size() * 2).toRect().translated(0, 60);
      const QColor back = colours ? melnoka::ui::ToQColor((*colours)[2]) : w->boardView->palette().color(QPalette::Window);
      double best = 1;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          best = std::max(best, melnoka::ContrastRatio(Rgb(back), Rgb(picture.pixelColor(x, y))));
      QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1 on %2").arg(best).arg(back.name())));
    }
  }

  void cleanupTestCase() { w.reset(); }
};

QTEST_MAIN(DarkDesktopTest)
#include "dark_desktop_test.moc"
