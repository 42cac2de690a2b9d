// The program's own settings, kept apart from Melnoka.cfg (whose lines stay exactly as they
// are): the window's place and size, the folder the file dialogs last used. They live in
// $XDG_CONFIG_HOME/Melnoka.
#pragma once

#include <QSettings>

namespace melnoka::ui {

class ProgramSettings : public QSettings {
 public:
  ProgramSettings()
      : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Melnoka"), QStringLiteral("Melnoka")) {}
};

}  // namespace melnoka::ui
