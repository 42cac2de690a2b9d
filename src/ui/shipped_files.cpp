#include "ui/shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "puzzlefile/startup.h"

#ifndef MELNOKA_SOURCE_DATA_DIR
#define MELNOKA_SOURCE_DATA_DIR ""
#endif

namespace melnoka::ui {

QString ShippedDataDir() {
  const QByteArray env = qgetenv("MELNOKA_DATA_DIR");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  const QString installed = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/melnoka");
  if (QFileInfo(installed + "/all.col").exists()) return QDir::cleanPath(installed);
  return QString::fromUtf8(MELNOKA_SOURCE_DATA_DIR);
}

void CopyShippedFiles(const QString& dataDir, const std::string& appPath) {
  if (!dataDir.isEmpty()) melnoka::CopyShippedFiles(QFile::encodeName(dataDir).toStdString(), appPath);
}

}  // namespace melnoka::ui
