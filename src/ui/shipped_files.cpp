#include "ui/shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/config.h"
#include "core/text_file.h"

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
  if (dataDir.isEmpty()) return;
  const QString target = QString::fromStdString(appPath);
  QDir().mkpath(target);
  // A folder that holds none of the program's files is a first start: it gets the default
  // configuration too, so a new user is not told that one could not be accessed.
  bool firstStart = true;
  for (const char* name : {"all.col", "puzzles.fut", "Melnoka.htm", "Melnoka.cfg"})
    if (QFileInfo::exists(QDir(target).filePath(QString::fromLatin1(name)))) firstStart = false;
  // The help page is the program's, not the user's: a copy that differs from the shipped page
  // (an older version's) is replaced, whole or not at all.
  {
    QFile from(QDir(dataDir).filePath(QStringLiteral("Melnoka.htm")));
    const std::string to = appPath + "Melnoka.htm";
    if (from.open(QIODevice::ReadOnly)) {
      const QByteArray shipped = from.readAll();
      QFile have(QString::fromStdString(to));
      const bool same = have.open(QIODevice::ReadOnly) && have.readAll() == shipped;
      have.close();
      if (!same)
        ReplaceFileAtomically(to, std::string_view(shipped.constData(), static_cast<std::size_t>(shipped.size())),
                              NewFileAccess::OwnerReadWrite);
    }
  }
  for (const char* name : {"all.col", "puzzles.fut"}) {
    const QString from = QDir(dataDir).filePath(QString::fromLatin1(name));
    const QString to = QDir(target).filePath(QString::fromLatin1(name));
    if (QFileInfo::exists(to) || !QFileInfo::exists(from)) continue;
    // Through a temporary name, so a copy cut short never passes for the real file.
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    if (QFile::copy(from, part)) {
      QFile(part).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
      if (!QFile::rename(part, to)) QFile::remove(part);
    }
  }
  if (firstStart) WriteDefaultConfig(appPath);
}
}  // namespace melnoka::ui
