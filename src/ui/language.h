// The language the window speaks: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), or the
// one chosen under Melnoka > Options > Language and kept in the program's settings, which takes
// effect at the next start. The translations are built into the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include "core/text.h"

class QAction;

namespace melnoka::ui {

// The languages the program speaks, by their codes: "en", "de", "fr".
bool SpeaksLanguage(const QString& code);

// The language the desktop asks for: the first of the list in LANGUAGE that the program speaks,
// else that of the locale (LC_ALL, LC_MESSAGES or LANG, the first of them that is set); English
// when none of them names one of its languages. env reads a variable (the process's by default).
QString DesktopLanguage(const std::function<QByteArray(const char*)>& env = {});

// The choice kept in the settings: "" follows the desktop, else a language code.
QString ChosenLanguage();
void SetChosenLanguage(const QString& code);

// The language the program starts in: the kept choice, else the desktop's.
QString StartLanguage();

// Puts the translations of the language in place for the whole program: its own texts and
// those of the toolkit's standard buttons and dialogs. English takes them all away again.
void InstallLanguage(const QString& code);
// The language installed last ("en" before any).
QString ShownLanguage();

// A text of the engine's in the person's language, its pieces in place.
QString Translated(const Text& text);

// Melnoka > Options > Language: its items become a choice of one, showing the kept choice, and
// each keeps what it names for the next start.
void BindLanguageMenu(const std::function<QAction*(const std::string&)>& action,
                      std::map<std::string, std::function<void()>>& commands);

}  // namespace melnoka::ui
