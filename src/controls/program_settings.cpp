#include "controls/program_settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <memory>

#include "core/own_file.h"

namespace melnoka::ui {

namespace {

std::string& Notice() {
  static std::string notice;
  return notice;
}

// QSettings over the file as it may be used now, or nullptr when it may not be used.
std::unique_ptr<QSettings> Open() {
  std::string notice;
  const std::string usable = UsableSettingsFile(QFile::encodeName(ProgramSettings::FileName()).toStdString(), notice);
  // Each finding is said once, however often the file is looked at.
  if (!notice.empty() && Notice().find(notice) == std::string::npos)
    Notice() += (Notice().empty() ? "" : "\r\n\r\n") + notice;
  if (usable.empty()) return nullptr;
  return std::make_unique<QSettings>(QFile::decodeName(QByteArray::fromStdString(usable)), QSettings::IniFormat);
}

}  // namespace

QString ProgramSettings::FileName() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Melnoka/Melnoka.conf");
}

QVariant ProgramSettings::value(const QString& key, const QVariant& otherwise) const {
  const auto settings = Open();
  return settings ? settings->value(key, otherwise) : otherwise;
}

void ProgramSettings::setValue(const QString& key, const QVariant& value) {
  const auto settings = Open();
  if (!settings) return;
  settings->setValue(key, value);
  settings->sync();
}

void ProgramSettings::remove(const QString& key) {
  const auto settings = Open();
  if (!settings) return;
  settings->remove(key);
  settings->sync();
}

std::string ProgramSettings::TakeNotice() {
  std::string notice;
  notice.swap(Notice());
  return notice;
}

}  // namespace melnoka::ui
