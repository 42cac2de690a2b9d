// The help window and the about window: Back and Forward through the links followed, the
// reading place kept unless the page changed, the links taking a new scheme's colour, outside
// links to the desktop, the resize rule, every anchor of the shipped page resolving, the shipped
// page replacing an older copy; the about window's texts, ways of closing and the download
// question.
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "controls/about_window.h"
#include "controls/desktop_open.h"
#include "controls/help_window.h"
#include "core/build_settings.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"
#include "ui/main_window.h"

using melnoka::ProgramState;
using melnoka::RGB;
using melnoka::testing::ReadBytes;
using melnoka::testing::ScriptedPort;
using melnoka::testing::TempFolder;
using melnoka::testing::WriteBytes;
using melnoka::ui::AboutWindow;
using melnoka::ui::HelpWindow;

namespace {

QString DataDir() { return QString::fromLocal8Bit(qgetenv("MELNOKA_DATA_DIR")); }

QString ShippedPage() { return DataDir() + QStringLiteral("/Melnoka.htm"); }

QString Where(const HelpWindow& f) { return f.browser->source().fragment(); }

// The colour of the first link of the page shown.
QColor LinkColour(const HelpWindow& f) {
  for (QTextBlock b = f.browser->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (!it.fragment().charFormat().anchorHref().isEmpty()) return it.fragment().charFormat().foreground().color();
  return {};
}

}  // namespace

class HelpAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    tmp = std::make_unique<TempFolder>();
    port = ScriptedPort();
    s = std::make_unique<ProgramState>();
    s->Port = &port;
    s->AppPath = tmp->dir();
    opened.clear();
    melnoka::ui::SetDesktopOpenHook([this](const QUrl& u) {
      opened << u.toString();
      return true;
    });
  }
  void cleanup() { melnoka::ui::SetDesktopOpenHook({}); }

  void backAndForwardStepThroughTheLinksFollowed() {
    melnoka::ui::CopyShippedFiles(DataDir(), s->AppPath);
    QPointer<HelpWindow> f;
    melnoka::ui::ShowHelp(*s, f, nullptr);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Melnoka v%1 Help").arg(QLatin1String(melnoka::kVersion)));
    QCOMPARE(f->browser->source(), QUrl::fromLocalFile(QString::fromStdString(s->AppPath + "Melnoka.htm")));
    // On the page as it opens there is nowhere to go back or forward to.
    f->Navigate();
    f->backButton->click();
    QCOMPARE(Where(*f), QString());
    f->forwardButton->click();
    QCOMPARE(Where(*f), QString());
    QVERIFY(!f->browser->source().isEmpty());

    emit f->browser->anchorClicked(QUrl(QStringLiteral("#sort")));
    emit f->browser->anchorClicked(QUrl(QStringLiteral("#cli")));
    QCOMPARE(Where(*f), QStringLiteral("cli"));
    f->backButton->click();
    QCOMPARE(Where(*f), QStringLiteral("sort"));
    f->forwardButton->click();
    QCOMPARE(Where(*f), QStringLiteral("cli"));
    f->backButton->click();
    f->backButton->click();
    QCOMPARE(Where(*f), QString());
    f->backButton->click();  // nothing before the page itself
    QCOMPARE(Where(*f), QString());
    f->forwardButton->click();  // Forward works after Back, also from the page itself
    QCOMPARE(Where(*f), QStringLiteral("sort"));

    // An outside link goes to the desktop; the page stays.
    emit f->browser->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
    QCOMPARE(opened, QStringList{"https://example.org/x"});
    QCOMPARE(Where(*f), QStringLiteral("sort"));

    // Exit hides; the close box discards.
    f->exitButton->click();
    QVERIFY(f && !f->isVisible());
    melnoka::ui::ShowHelp(*s, f, nullptr);
    QVERIFY(f->isVisible());
    f->close();
    QTRY_VERIFY(!f);
  }

  // Coming back to the help window finds the reader where they were; a page changed meanwhile
  // is shown anew from its start.
  // Escape closes the help window as Exit does; a new one opens beside the main window.
  void escapeClosesItAndItOpensBesideTheMainWindow() {
    QPointer<HelpWindow> f;
    melnoka::ui::ShowHelp(*s, f, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(f.data()));
    QTest::keyClick(f->browser, Qt::Key_Escape);
    QVERIFY(!f->isVisible());
    // Beside it: to the right where there is room, else to the left, else at the screen's edge.
    const QRect screen(0, 0, 1280, 800);
    const QSize size(500, 600);
    struct Case {
      QRect owner;
      QPoint expected;
    };
    const Case cases[] = {{{100, 50, 600, 700}, {708, 50}},
                          {{700, 100, 500, 500}, {192, 100}},
                          {{0, 400, 1280, 700}, {780, 200}}};
    for (const Case& c : cases) QCOMPARE(melnoka::ui::PlaceBeside(c.owner, size, screen), c.expected);
  }

  void comingBackKeepsTheReadingPlaceUnlessThePageChanged() {
    melnoka::ui::CopyShippedFiles(DataDir(), s->AppPath);
    QWidget other;
    other.show();
    QPointer<HelpWindow> f;
    melnoka::ui::ShowHelp(*s, f, nullptr);
    QVERIFY(QTest::qWaitForWindowActive(f));
    emit f->browser->anchorClicked(QUrl(QStringLiteral("#files")));
    QTest::qWait(50);  // the page laid out
    const int reading = f->browser->verticalScrollBar()->value();
    QVERIFY(reading > 0);
    auto away_and_back = [&] {
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      f->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(f));
    };
    away_and_back();
    QCOMPARE(Where(*f), QStringLiteral("files"));
    QCOMPARE(f->browser->verticalScrollBar()->value(), reading);
    melnoka::ui::ShowHelp(*s, f, nullptr);  // Help again: the same
    QCOMPARE(f->browser->verticalScrollBar()->value(), reading);

    const std::string page = s->AppPath + "Melnoka.htm";
    WriteBytes(page, ReadBytes(page) + "\n<p>A line more.</p>\n");
    away_and_back();
    QCOMPARE(Where(*f), QString());
    QCOMPARE(f->browser->verticalScrollBar()->value(), 0);
    QVERIFY(!f->browser->isBackwardAvailable());
    delete f;
  }

  // A scheme with a dark page shows the links in a light blue at once, the page itself unchanged.
  void linksTakeTheColoursOfANewScheme() {
    melnoka::ui::CopyShippedFiles(DataDir(), s->AppPath);
    s->SchemeColours[5] = RGB(250, 250, 245);
    QPointer<HelpWindow> f;
    melnoka::ui::ShowHelp(*s, f, nullptr);
    QCOMPARE(LinkColour(*f), QColor(0x14, 0x46, 0x9f));
    s->SchemeColours[5] = RGB(20, 20, 30);
    melnoka::ui::ShowHelp(*s, f, nullptr);
    QCOMPARE(LinkColour(*f), QColor(0x96, 0xc8, 0xff));
    delete f;
  }

  void browserFollowsTheResizeRule() {
    HelpWindow f(*s);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(700, 600);
    QTRY_COMPARE(f.browser->width(), f.frameGeometry().width() - 8);  // 120 twips
    QCOMPARE(f.browser->height(), f.frameGeometry().height() - 32 - f.browser->y());  // 480 twips
  }

  void everyAnchorOfTheShippedPageResolves_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("en") << ShippedPage();
    QTest::newRow("de") << DataDir() + QStringLiteral("/de/Melnoka.htm");
    QTest::newRow("fr") << DataDir() + QStringLiteral("/fr/Melnoka.htm");
  }
  void everyAnchorOfTheShippedPageResolves() {
    QFETCH(QString, page);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QTextDocument doc;
    doc.setHtml(html);
    QSet<QString> names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        for (const QString& n : it.fragment().charFormat().anchorNames()) names << n;
    QStringList links;
    QRegularExpression href(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto m = href.globalMatch(html); m.hasNext();) links << m.next().captured(1);
    QVERIFY(links.size() > 12);
    for (const QString& l : links) QVERIFY2(names.contains(l), qPrintable(l));
    // The contents link to every section, the same in every language.
    QVERIFY(names.contains(QStringLiteral("top")));
    links.sort();
    static QStringList english;
    if (english.isEmpty()) english = links;
    QCOMPARE(links, english);
  }

  void theShippedPageReplacesAnOlderCopyOnly() {
    const std::string page = s->AppPath + "Melnoka.htm";
    const std::string col = s->AppPath + "all.col";
    WriteBytes(page, "an older page");
    WriteBytes(col, "mine.col\n");
    melnoka::ui::CopyShippedFiles(DataDir(), s->AppPath);
    QFile shipped(ShippedPage());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(QByteArray::fromStdString(ReadBytes(page)), shipped.readAll());
    QCOMPARE(ReadBytes(col), std::string("mine.col\n"));  // the user's schemes stay
  }

  void aboutWindow() {
    s->DownloadAddress = "https://example.org/puzzles";
    s->SchemeColours[0] = RGB(200, 10, 10);
    s->SchemeColours[2] = RGB(10, 20, 30);
    {
      AboutWindow a(*s, DataDir());
      QCOMPARE(a.windowTitle(), QStringLiteral("About Melnoka v%1").arg(QLatin1String(melnoka::kVersion)));
      QCOMPARE(a.downloadButton->text(), QStringLiteral("Download 25,000 puzzles (size 3x3 to 9x9)"));
      QCOMPARE(a.okButton->text(), QStringLiteral("OK"));
      QVERIFY(a.aboutText->toPlainText().startsWith(QStringLiteral("Melnoka v%1\n").arg(QLatin1String(melnoka::kVersion))));
      QVERIFY(a.downloadButton->isVisibleTo(&a));
      QVERIFY(a.aboutText->toPlainText().contains(QStringLiteral("https://example.org/puzzles")));
      QVERIFY(!a.picture->pixmap().isNull());
      a.show();
      QVERIFY(QTest::qWaitForWindowExposed(&a));
      QCOMPARE(a.palette().color(QPalette::Window), QColor(10, 20, 30));
      QCOMPARE(a.aboutText->palette().color(QPalette::Base), QColor(10, 20, 30));
      QCOMPARE(a.okButton->palette().color(QPalette::Button), QColor(200, 10, 10));

      port.answers = {false, true};
      QTest::mouseClick(a.downloadButton, Qt::LeftButton);
      QVERIFY(opened.isEmpty());
      QTest::mouseClick(a.downloadButton, Qt::LeftButton);
      QCOMPARE(port.questions, (std::vector<std::string>(2, "Download 25,000 puzzles of size 3x3 to 9x9")));
      QCOMPARE(opened, QStringList{"https://example.org/puzzles"});
      QVERIFY(a.isVisible());
      // Escape closes, wherever the focus is.
      a.downloadButton->setFocus();
      QTest::keyClick(a.downloadButton, Qt::Key_Escape);
      QVERIFY(!a.isVisible());
    }
    {
      AboutWindow a(*s, DataDir());
      a.show();
      QVERIFY(QTest::qWaitForWindowExposed(&a));
      QTest::mousePress(a.aboutText->viewport(), Qt::LeftButton);
      QVERIFY(!a.isVisible());
    }
    {
      AboutWindow a(*s, DataDir());
      a.show();
      QVERIFY(QTest::qWaitForWindowExposed(&a));
      a.okButton->click();
      QVERIFY(!a.isVisible());
    }
  }

  // Without a download address the window names the licence and where its text is, and offers
  // nothing to download.
  void aboutWindowWithoutADownloadAddress() {
    s->DownloadAddress.clear();
    AboutWindow a(*s, DataDir());
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QVERIFY(!a.downloadButton->isVisible());
    const QString text = a.aboutText->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("MIT licence")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String(melnoka::kInstalledDocDir) + QStringLiteral("/copyright")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("download"), Qt::CaseInsensitive), qPrintable(text));
    a.OfferDownload();
    QVERIFY(port.questions.empty());
    QVERIFY(opened.isEmpty());
  }

 private:
  std::unique_ptr<TempFolder> tmp;
  ScriptedPort port;
  std::unique_ptr<ProgramState> s;
  QStringList opened;
};

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
