// Draws the program's SVG icon as square PNG pictures for the icon theme's fixed sizes:
//   render_icon ICON.svg OUT_FOLDER SIZE...   writes OUT_FOLDER/SIZExSIZE/apps/melnoka.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Loads the icon once, then renders each size afresh, so a failure leaves the earlier pictures on
// disk; status 2 means bad arguments, 1 a failed read or write.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUT_FOLDER SIZE...\n");
    return 2;
  }
  // Qt chooses its platform while the application object is constructed, so this must come first;
  // offscreen needs no display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read the icon: %s\n", argv[1]);
    return 1;
  }
  for (int k = 3; k < argc; ++k) {
    // atoi gives 0 for text without leading digits, which the range check then rejects.
    const int size = std::atoi(argv[k]);
    if (size <= 0 || size > 1024) {
      std::fprintf(stderr, "render_icon: not a size: %s\n", argv[k]);
      return 2;
    }
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels.
    picture.fill(Qt::transparent);
    {
      // The inner block ends the painter before the picture is saved.
      QPainter p(&picture);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p, QRectF(0, 0, size, size));
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = folder + QStringLiteral("/melnoka.png");
    if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
