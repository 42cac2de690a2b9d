#include "controls/help_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>

#include "controls/desktop_open.h"
#include "controls/scheme_colour.h"
#include "draw/twips.h"
#include "core/build_settings.h"
#include "draw/shipped_files.h"
#include "ui/language.h"

namespace melnoka::ui {

namespace {

constexpr int kButtonsTop = 60;    // the three buttons, in a row above the page
constexpr int kButtonHeight = 360;
constexpr int kBrowserLeft = 60;
constexpr int kBrowserTop = 480;

// The page in the person's language where one ships beside the English one (in a folder named
// for the language), else the English page in the data folder.
QString HelpPage(const melnoka::ProgramState& s) {
  const QString language = ShownLanguage();
  const QString shipped = ShippedDataDir();
  if (language != QLatin1String("en") && !shipped.isEmpty()) {
    const QString page = QDir(shipped).filePath(language + QStringLiteral("/Melnoka.htm"));
    if (QFileInfo::exists(page)) return page;
  }
  return QString::fromLocal8Bit(QByteArray::fromStdString(s.AppPath + "Melnoka.htm"));
}

// Links of the page that the desktop opens: everything that is not a file of this computer.
bool Outside(const QUrl& link) { return !link.isRelative() && !link.isLocalFile(); }

}  // namespace

HelpWindow::HelpWindow(melnoka::ProgramState& s, QWidget* parent) : QWidget(parent, Qt::Window), s_(s) {
  setWindowTitle(tr("Melnoka v%1 Help").arg(QLatin1String(melnoka::kVersion)));
  backButton = new QPushButton(tr("Back"), this);
  forwardButton = new QPushButton(tr("Forward"), this);
  exitButton = new QPushButton(tr("Exit"), this);
  int left = kBrowserLeft;
  for (QPushButton* b : {backButton, forwardButton, exitButton}) {
    b->setAutoDefault(false);
    b->setGeometry(TwipsToPixels(left), TwipsToPixels(kButtonsTop), TwipsToPixels(1100), TwipsToPixels(kButtonHeight));
    left += 1160;
  }
  browser = new QTextBrowser(this);
  browser->setObjectName(QStringLiteral("browser"));
  // The window follows every link itself: inside the page, or out to the desktop.
  browser->setOpenLinks(false);
  browser->move(TwipsToPixels(kBrowserLeft), TwipsToPixels(kBrowserTop));
  connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  connect(backButton, &QPushButton::clicked, this, &HelpWindow::GoBack);
  connect(forwardButton, &QPushButton::clicked, this, &HelpWindow::GoForward);
  connect(exitButton, &QPushButton::clicked, this, &HelpWindow::CloseWindow);
  // Escape closes it, as Exit does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &HelpWindow::CloseWindow);
  resize(TwipsToPixels(10200), TwipsToPixels(9600));
}

void HelpWindow::Navigate() {
  const QUrl url = page.contains(QStringLiteral("://")) ? QUrl(page) : QUrl::fromLocalFile(page);
  QString stamp;
  if (url.isLocalFile()) {
    const QFileInfo file(page);
    stamp = file.lastModified().toString(Qt::ISODateWithMs) + QLatin1Char('/') + QString::number(file.size());
  }
  // The page is read again for new link colours too, as for a changed page.
  stamp += QLatin1Char('\n') + browser->document()->defaultStyleSheet();
  // Back on the same page, unchanged: the reader stays where they were, history and all.
  if (!browser->source().isEmpty() && url == shownUrl_ && stamp == shownStamp_) return;
  shownUrl_ = url;
  shownStamp_ = stamp;
  // A page replaced meanwhile is read again and shown from its start.
  if (browser->source().adjusted(QUrl::RemoveFragment) == url) {
    browser->setSource(url);
    browser->reload();
  } else {
    browser->setSource(url);
  }
  browser->clearHistory();
  browser->verticalScrollBar()->setValue(0);
}

void HelpWindow::GoBack() {
  if (browser->isBackwardAvailable()) browser->backward();
}

void HelpWindow::GoForward() {
  if (browser->isForwardAvailable()) browser->forward();
}

void HelpWindow::CloseWindow() { hide(); }

void HelpWindow::FollowLink(const QUrl& link) {
  const QUrl target = browser->source().resolved(link);
  if (Outside(target)) {
    OpenWithDesktop(target);
    return;
  }
  browser->setSource(target);
}

void HelpWindow::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QPushButton* b : {backButton, forwardButton, exitButton}) PaintWidget(b, button, PaintAs::Button);
  // The page itself carries no colours: it takes those of the scheme's text boxes, with links
  // in a blue that reads on them.
  const QColor page = ToQColor(s_.SchemeColours[5]);
  PaintWidget(browser, page, PaintAs::Field);
  const bool darkPage = ReadableTextOn(page) == QColor(255, 255, 255);
  const QString link = darkPage ? QStringLiteral("#96c8ff") : QStringLiteral("#14469f");
  // Read when the page is: Navigate follows.
  browser->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link));
}

void HelpWindow::changeEvent(QEvent* event) {
  // The colours first: the page takes its link colours from them as it is read.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ApplyScheme();
    Navigate();
  }
  QWidget::changeEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  // Closed from its title bar: gone; the next Help command makes a new one.
  event->accept();
  deleteLater();
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The browser keeps its place and takes the rest of the window, the window's frame counted.
  const QRect outer = frameGeometry();
  const int width = static_cast<int>(PixelsToTwips(outer.width())) - 120;
  const int height = static_cast<int>(PixelsToTwips(outer.height())) - 480 - kBrowserTop;
  if (width > 0 && height > 0) browser->resize(TwipsToPixels(width), TwipsToPixels(height));
}

QPoint PlaceBeside(const QRect& owner, const QSize& window, const QRect& screen) {
  const int gap = 8;
  int x = owner.right() + 1 + gap;
  // To the right of the main window where it fits, else to its left, else at the screen's
  // right edge.
  if (x + window.width() > screen.right() + 1) x = owner.left() - gap - window.width();
  if (x < screen.left()) x = screen.right() + 1 - window.width();
  x = std::max(x, screen.left());
  const int y = std::clamp(owner.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
  return {x, y};
}

void ShowHelp(melnoka::ProgramState& s, QPointer<HelpWindow>& window, QWidget* owner) {
  if (!window) {
    window = new HelpWindow(s, owner);
    // A new help window opens beside the main window, on its screen.
    if (owner && owner->isVisible() && owner->screen())
      window->move(PlaceBeside(owner->frameGeometry(), window->frameGeometry().size(), owner->screen()->availableGeometry()));
  }
  window->page = HelpPage(s);
  window->show();
  window->raise();
  window->activateWindow();
  // Shown at once, also where the window manager does not hand it the focus.
  window->ApplyScheme();
  window->Navigate();
}

}  // namespace melnoka::ui
