#include "draw/shipped_files.h"

#include <QCoreApplication>
#include <QFile>

#include "core/build_settings.h"
#include "puzzlefile/startup.h"

namespace melnoka::ui {

QString ShippedDataDir() {
  const QByteArray env = qgetenv("MELNOKA_DATA_DIR");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  // Run from the build folder, a program finds the shipped files in the source tree: the build
  // names that folder in a file beside its programs, which is never installed.
  if (QCoreApplication::instance()) {
    QFile beside(QCoreApplication::applicationDirPath() + QStringLiteral("/melnoka-data-dir"));
    if (beside.open(QIODevice::ReadOnly)) {
      const QByteArray folder = beside.readLine().trimmed();
      if (!folder.isEmpty()) return QFile::decodeName(folder);
    }
  }
  return QString::fromLocal8Bit(kInstalledDataDir);
}

void CopyShippedFiles(const QString& dataDir, const std::string& appPath) {
  if (!dataDir.isEmpty()) melnoka::CopyShippedFiles(QFile::encodeName(dataDir).toStdString(), appPath);
}

}  // namespace melnoka::ui
