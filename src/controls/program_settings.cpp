#include "controls/program_settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/own_file.h"
#include "draw/qt_text.h"
#include "ui/language.h"

namespace melnoka::ui {

namespace {

// What was found, each finding once, said in the person's language when it is taken.
std::vector<Text>& Notice() {
  static std::vector<Text> notice;
  return notice;
}

// QSettings over the file as it may be used now, or nullptr when it may not be used.
std::unique_ptr<QSettings> Open() {
  Text notice;
  const std::string usable = UsableSettingsFile(QFile::encodeName(ProgramSettings::FileName()).toStdString(), notice);
  // Each finding is said once, however often the file is looked at.
  const auto same = [&notice](const Text& t) { return t.English() == notice.English(); };
  if (!notice.Empty() && std::none_of(Notice().begin(), Notice().end(), same)) Notice().push_back(notice);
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
  for (const Text& t : Notice()) notice += (notice.empty() ? "" : "\r\n\r\n") + FromQt(Translated(t));
  Notice().clear();
  return notice;
}

}  // namespace melnoka::ui
