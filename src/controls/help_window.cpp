#include "controls/help_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextDocument>

#include "controls/desktop_open.h"
#include "controls/scheme_colour.h"
#include "controls/twips.h"

namespace melnoka::ui {

namespace {

constexpr int kButtonsTop = 60;    // the three buttons, in a row above the page
constexpr int kButtonHeight = 360;
constexpr int kBrowserLeft = 60;
constexpr int kBrowserTop = 480;

// Links of the page that the desktop opens: everything that is not a file of this computer.
bool Outside(const QUrl& link) { return !link.isRelative() && !link.isLocalFile(); }

}  // namespace

Form4::Form4(melnoka::ProgramState& s, QWidget* parent) : QWidget(parent, Qt::Window), s_(s) {
  setWindowTitle(QStringLiteral("Melnoka v2.0 Help"));
  Command1 = new QPushButton(QStringLiteral("Back"), this);
  Command2 = new QPushButton(QStringLiteral("Forward"), this);
  Command3 = new QPushButton(QStringLiteral("Exit"), this);
  int left = kBrowserLeft;
  for (QPushButton* b : {Command1, Command2, Command3}) {
    b->setAutoDefault(false);
    b->setGeometry(TwipsToPixels(left), TwipsToPixels(kButtonsTop), TwipsToPixels(1100), TwipsToPixels(kButtonHeight));
    left += 1160;
  }
  WebBrowser1 = new QTextBrowser(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  // The window follows every link itself: inside the page, or out to the desktop.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->move(TwipsToPixels(kBrowserLeft), TwipsToPixels(kBrowserTop));
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &Form4::FollowLink);
  connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
  resize(TwipsToPixels(10200), TwipsToPixels(9600));
}

void Form4::Navigate() {
  const QUrl page = Tag.contains(QStringLiteral("://")) ? QUrl(Tag) : QUrl::fromLocalFile(Tag);
  // The page is read again each time, so a page replaced meanwhile is the one shown.
  if (WebBrowser1->source().adjusted(QUrl::RemoveFragment) == page) {
    WebBrowser1->setSource(page);
    WebBrowser1->reload();
  } else {
    WebBrowser1->setSource(page);
  }
  WebBrowser1->verticalScrollBar()->setValue(0);
}

bool Form4::ShowsAnchor() const { return WebBrowser1->source().toString().contains(QLatin1Char('#')); }

void Form4::Command1_Click() {
  if (ShowsAnchor()) WebBrowser1->backward();
}

void Form4::Command2_Click() {
  if (ShowsAnchor()) WebBrowser1->forward();
}

void Form4::Command3_Click() { hide(); }

void Form4::FollowLink(const QUrl& link) {
  const QUrl target = WebBrowser1->source().resolved(link);
  if (Outside(target)) {
    OpenWithDesktop(target);
    return;
  }
  WebBrowser1->setSource(target);
}

void Form4::ApplyScheme() {
  const QColor back = ToQColor(s_.SchemeColours[2]);
  const QColor button = ToQColor(s_.SchemeColours[0]);
  PaintWidget(this, back, PaintAs::Surface);
  for (QPushButton* b : {Command1, Command2, Command3}) PaintWidget(b, button, PaintAs::Button);
  // The page itself carries no colours: it takes those of the scheme's text boxes, with links
  // in a blue that reads on them.
  const QColor page = ToQColor(s_.SchemeColours[5]);
  PaintWidget(WebBrowser1, page, PaintAs::Field);
  const bool darkPage = ReadableTextOn(page) == QColor(255, 255, 255);
  const QString link = darkPage ? QStringLiteral("#96c8ff") : QStringLiteral("#14469f");
  // Read when the page is: Navigate follows.
  WebBrowser1->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link));
}

void Form4::changeEvent(QEvent* event) {
  // The colours first: the page takes its link colours from them as it is read.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    ApplyScheme();
    Navigate();
  }
  QWidget::changeEvent(event);
}

void Form4::closeEvent(QCloseEvent* event) {
  // Closed from its title bar: gone; the next Help command makes a new one.
  event->accept();
  deleteLater();
}

void Form4::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The browser keeps its place and takes the rest of the window, the window's frame counted.
  const QRect outer = frameGeometry();
  const int width = static_cast<int>(PixelsToTwips(outer.width())) - 120;
  const int height = static_cast<int>(PixelsToTwips(outer.height())) - 480 - kBrowserTop;
  if (width > 0 && height > 0) WebBrowser1->resize(TwipsToPixels(width), TwipsToPixels(height));
}

void mnuhelp_Click(melnoka::ProgramState& s, QPointer<Form4>& window, QWidget* owner) {
  if (!window) window = new Form4(s, owner);
  window->Tag = QString::fromLocal8Bit(QByteArray::fromStdString(s.AppPath + "Melnoka.htm"));
  window->show();
  window->raise();
  window->activateWindow();
  // Shown at once, also where the window manager does not hand it the focus.
  window->ApplyScheme();
  window->Navigate();
  s.port().DoEvents();
}

}  // namespace melnoka::ui
