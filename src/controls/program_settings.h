// The program's own settings, kept apart from Melnoka.cfg (whose lines stay exactly as they
// are): the window's place and size, the folder the file dialogs last used. They live in
// $XDG_CONFIG_HOME/Melnoka/Melnoka.conf, a file under the same rules as Melnoka.cfg: it is
// looked at before it is opened, and something there that is not a settings file of this
// user's (a pipe, a device, a folder, a link to another file) is never read nor written.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <string>

namespace melnoka::ui {

class ProgramSettings {
 public:
  ProgramSettings() = default;
  QVariant value(const QString& key, const QVariant& otherwise = QVariant()) const;
  // Written at once; the file is looked at again just before.
  void setValue(const QString& key, const QVariant& value);
  void remove(const QString& key);

  // Where the settings live.
  static QString FileName();
  // What the look at the file found that the person should be told (it was moved aside, or
  // settings are not kept this session), once; "" when there is nothing to say.
  static std::string TakeNotice();
};

}  // namespace melnoka::ui
