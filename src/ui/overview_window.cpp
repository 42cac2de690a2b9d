#include "ui/overview_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "controls/box_control.h"
#include "controls/scheme_colour.h"
#include "draw/twips.h"
#include "edit/statistics.h"
#include "core/text_value.h"
#include "ui/printer_choice.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

namespace {

constexpr int kClientWidth = 6912;
constexpr int kClientHeight = 7188;
// The drawing is kept at twice the window's pixels, so it stays sharp on dense screens and on paper.
constexpr double kSurfaceRatio = 2;

double Px(double twips) { return twips / kTwipsPerPixel; }

void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

struct ButtonSpec {
  int left, top, width;
  const char* tip;
  const char* icon;
  const char* face;
};

// By element: 0 previous, 1 first, 2 next, 3 last, 4 random, 5 close, 6 print; the five
// navigation buttons in the main window's order, First to Last from left to right.
constexpr ButtonSpec kButtons[7] = {
    {390, 0, 390, QT_TRANSLATE_NOOP("melnoka::ui::OverviewWindow", "Previous puzzle"), "previous", "<"},
    {0, 0, 390, QT_TRANSLATE_NOOP("melnoka::ui::OverviewWindow", "First puzzle"), "first", "|<"},
    {1170, 0, 390, QT_TRANSLATE_NOOP("melnoka::ui::OverviewWindow", "Next puzzle"), "next", ">"},
    {1560, 0, 390, QT_TRANSLATE_NOOP("melnoka::ui::OverviewWindow", "Last puzzle"), "last", ">|"},
    {780, 0, 390, QT_TRANSLATE_NOOP("melnoka::ui::OverviewWindow", "Random puzzle"), "random", "?"},
    {6480, 24, 396, "", "close", "X"},
    {1920, 0, 390, "", "print", "P"},
};

}  // namespace

OverviewWindow::OverviewWindow(melnoka::ProgramState& s, PrinterChoice& printers, const QString& dataDir, QWidget* parent)
    : QDialog(parent), s_(s), printers_(printers) {
  setObjectName(QStringLiteral("OverviewWindow"));
  setModal(true);
  // A fixed window with the close box alone in its title bar.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
  setFont(QFont(QStringLiteral("Courier New")));
  setMouseTracking(true);

  for (int i = 0; i < 7; ++i) {
    const ButtonSpec& b = kButtons[i];
    auto* button = new BoxControl(this);
    button->setObjectName(QStringLiteral("buttons"));
    button->setProperty("Index", i);
    button->setToolTipText(*b.tip ? tr(b.tip) : QString());
    button->setCaption(QString::fromLatin1(b.face));
    const QString file = QDir(dataDir).filePath(QStringLiteral("icons/%1.svg").arg(QLatin1String(b.icon)));
    if (QFileInfo::exists(file)) {
      button->setCaption(QString());
      button->setPicture(QIcon(file), QSize(16, 16));
      button->setMonochromePicture(true);
    }
    Place(button, b.left, b.top, b.width, 360);
    connect(button, &BoxControl::MouseUp, this, [this, i](int, int, double, double) { OnButton(i); });
    buttons[i] = button;
  }

  infoLabel = new QLabel(this);
  // A puzzle's title is shown as it stands in the file, never as markup.
  infoLabel->setTextFormat(Qt::PlainText);
  infoLabel->setObjectName(QStringLiteral("infoLabel"));
  infoLabel->setAlignment(Qt::AlignCenter);
  infoLabel->setFont(QFont(QStringLiteral("Arial")));
  infoLabel->setAutoFillBackground(true);
  Place(infoLabel, 2364, 24, 4080, 324);
  // The label's own mouse events do nothing here: they do not reach the surface.
  infoLabel->installEventFilter(this);
  infoLabel->setMouseTracking(true);

  surface_ = QImage(QSize(width(), height()) * kSurfaceRatio, QImage::Format_ARGB32_Premultiplied);
  surface_.setDevicePixelRatio(kSurfaceRatio);
  surface_.fill(Qt::transparent);
}

void OverviewWindow::Open() {
  ApplyScheme();
  // Each opening starts with the instructions, not what the last visit left there.
  infoLabel->setText(tr("Left-Click to see Title.  Right-click to select puzzle"));
  o_.OverviewFirst = 1;
  DrawOverviewPage(1);
  setWindowTitle(ToQt(melnoka::OverviewTitle(s_)));
  exec();
}

void OverviewWindow::ApplyScheme() {
  back_ = ToQColor(s_.SchemeColours[2]);
  const QColor face = ToQColor(s_.SchemeColours[0]);
  for (BoxControl* b : buttons) b->setPicBack(face);
  QPalette p = infoLabel->palette();
  p.setColor(QPalette::Window, face);
  // Black text as designed, unless the face is too dark for it to read.
  p.setColor(QPalette::WindowText, ReadableTextOn(face));
  infoLabel->setPalette(p);
  update();
}

void OverviewWindow::DrawOverviewPage(std::int32_t First) {
  surface_.fill(Qt::transparent);
  const std::vector<melnoka::OverviewThumbnail> page = melnoka::DrawOverviewPage(s_, o_, First);
  QPainter g(&surface_);
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setRenderHint(QPainter::TextAntialiasing, true);
  const QColor text = ReadableTextOn(back_);
  QFont heading(QStringLiteral("Courier New"));
  heading.setPixelSize(qRound(Px(8 * 20)));
  QFont characters = heading;
  characters.setBold(true);
  const double box = Px(155);
  // Light grey gaps and near-black number boxes; on a background too dark for those to show,
  // the number boxes take the text colour and the gaps a dimmer grey, so the layout still reads.
  const bool dark = back_.lightnessF() < 0.3;
  const QColor numberBox = dark ? text : QColor(20, 20, 20);
  const QColor gapBox = dark ? QColor(100, 100, 100) : QColor(200, 200, 200);
  for (const auto& t : page) {
    const double x0 = 150 + (t.Column - 1) * 3600;
    const double y0 = 400 + (t.Row - 1) * 3450;
    g.setPen(QPen(text, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(Px(x0 - 100), Px(y0), Px(3200), Px(3250)));
    g.setFont(heading);
    // A solved puzzle has a tick after its heading, an unfinished one a dot.
    const std::string mark = melnoka::PuzzleMark(s_, s_.PuzzleFile, t.Position);
    g.drawText(QPointF(Px(x0), Px(y0) + QFontMetricsF(heading).ascent()),
               ToQt(mark.empty() ? t.Heading() : t.Heading() + " " + mark));
    const int L = t.Dim;
    // A smaller board sits in the middle of the room the largest one fills.
    const double shift = (17 - L) * 175 / 2.0;
    auto at = [&](int i, int j) {
      return QPointF(Px(x0 + shift + (j - 1) * 175), Px(y0 + shift + 200 + (i - 1) * 175));
    };
    g.setPen(QPen(gapBox, 1));
    for (int i = 1; i <= L; ++i)
      for (int j = 1; j <= L; ++j) g.drawRect(QRectF(at(i, j), QSizeF(box, box)));
    g.setPen(QPen(numberBox, 1));
    for (int i = 1; i <= L; i += 2)
      for (int j = 1; j <= L; j += 2) g.drawRect(QRectF(at(i, j), QSizeF(box, box)));
    g.setPen(text);
    g.setFont(characters);
    const double ascent = QFontMetricsF(characters).ascent();
    for (int i = 1; i <= L; ++i)
      for (int j = 1; j <= L; ++j)
        if (!t.Grid[i][j].empty())
          g.drawText(at(i, j) + QPointF(Px(35), Px(-30) + ascent), ToQt(t.Grid[i][j]));
  }
  g.end();
  update();
}

void OverviewWindow::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), back_);
  g.drawImage(QPointF(0, 0), surface_);
}

void OverviewWindow::OnButton(int index) {
  infoLabel->setText(QString());
  switch (melnoka::OverviewButton(s_, o_, index)) {
    case melnoka::OverviewAction::Redraw:
      DrawOverviewPage(o_.OverviewFirst);
      break;
    case melnoka::OverviewAction::Close:
      hide();
      accept();
      break;
    case melnoka::OverviewAction::Print:
      PrintScreen();
      break;
    case melnoka::OverviewAction::Nothing:
      break;
  }
}

void OverviewWindow::PrintScreen() {
  if (!s_.port().AskYesNo(FromQt(tr("Print this screen?")))) return;
  // The client area as it stands, drawn at the drawing's own density so the paper copy is sharp.
  QImage image(size() * kSurfaceRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kSurfaceRatio);
  image.fill(back_);
  render(&image);
  std::unique_ptr<QtPagePainter> p = printers_.Open(s_, s_.PuzzleFile);
  if (!p) return;
  p->DrawImage(image);
  if (p->EndDoc())
    s_.port().MessageOk(FromQt(tr("Done")));
  else
    s_.port().MessageOk(p->Failure());
}

void OverviewWindow::mouseMoveEvent(QMouseEvent* event) {
  melnoka::OverviewMouseMove(o_, PixelsToTwips(event->position().x()), PixelsToTwips(event->position().y()));
}

void OverviewWindow::mouseReleaseEvent(QMouseEvent* event) {
  int button = 0;
  if (event->button() == Qt::LeftButton) button = 1;
  else if (event->button() == Qt::RightButton) button = 2;
  else if (event->button() == Qt::MiddleButton) button = 4;
  std::string label = FromQt(infoLabel->text());
  const bool picked = melnoka::OverviewMouseUp(s_, o_, button, label);
  infoLabel->setText(ToQt(label));
  if (picked) {
    hide();
    accept();
  }
}

bool OverviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == infoLabel) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void OverviewWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScheme();
  QDialog::changeEvent(event);
}

}  // namespace melnoka::ui
