/*
 * Finds the folder of the shipped files, the environment variable first, and passes it to the
 * engine's copy routine as file system bytes; an empty folder name copies nothing.
 */
#include "ui/shipped_files.h"

#include <QFile>

#include "core/build_settings.h"
#include "puzzlefile/startup.h"

namespace melnoka::ui {

QString ShippedDataDir() {
  const QByteArray env = qgetenv("MELNOKA_DATA_DIR");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  return QString::fromLocal8Bit(kInstalledDataDir);
}

void CopyShippedFiles(const QString& dataDir, const std::string& appPath) {
  if (!dataDir.isEmpty()) melnoka::CopyShippedFiles(QFile::encodeName(dataDir).toStdString(), appPath);
}

}  // namespace melnoka::ui
