/*
 * Decides which language the program shows, loads its translations and fills the language menu.
 * The start language is the saved choice or, without one, what the desktop's environment variables
 * ask for. InstallLanguage puts the translators in place and records the code, and Translated then
 * turns the engine's texts into words of that language. The menu commands only save a choice,
 * which shows once InstallLanguage is run with it.
 */
#include "ui/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>
#include <memory>
#include <vector>

#include "controls/program_settings.h"
#include "draw/qt_text.h"
#include "ui/menu_table.h"

namespace melnoka::ui {

namespace {

const char* const kLanguageKey = "language";

// "de_DE.UTF-8@euro" and "de" are German; "C" and "POSIX" are the program's own English.
QString CodeOf(const QByteArray& name) {
  // Matches "C" itself or "C." with an encoding, such as "C.UTF-8", and not other names that
  // merely begin with C.
  if (name == "C" || name.startsWith("C.") || name == "POSIX") return QStringLiteral("en");
  QString code = QString::fromLatin1(name);
  // Each pass keeps what stands before the first such sign, or the whole text if there is none:
  // "fr.UTF-8" becomes "fr", and "de-AT" becomes "de".
  for (QChar stop : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')})
    code = code.section(stop, 0, 0);
  return code.toLower();
}

// The menu's items, in the order of the menu table: System, then each language in its own words.
struct LanguageItem {
  // What is saved as the choice; the empty code of System stands for no choice.
  const char* code;
  const char* caption;
};
// The position here is the number in the menu keys "language(0)" to "language(3)", and the loop in
// BindLanguageMenu counts to 4. A new language has to be added there and in SpeaksLanguage as
// well.
const LanguageItem kItems[] = {
    {"", QT_TRANSLATE_NOOP("Menu", "System")},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
};
const char* const kMenuCaption = QT_TRANSLATE_NOOP("Menu", "Language");
const char* const kNextStart = QT_TRANSLATE_NOOP("Menu", "Takes effect at the next start");

QString& Shown() {
  static QString code = QStringLiteral("en");
  return code;
}

// Owns the installed translators. The application keeps only pointers to them, so they must live
// as long as they are in use.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

}  // namespace

bool SpeaksLanguage(const QString& code) {
  return code == QLatin1String("en") || code == QLatin1String("de") || code == QLatin1String("fr");
}

// LANGUAGE is a list in order of preference, and its first spoken entry wins: "it:fr:de" gives
// "fr". A caller can pass env to supply the variables; otherwise the process's own are read.
QString DesktopLanguage(const std::function<QByteArray(const char*)>& env) {
  auto read = [&env](const char* name) { return env ? env(name) : qgetenv(name); };
  for (const QByteArray& entry : read("LANGUAGE").split(':')) {
    if (entry.isEmpty()) continue;
    const QString code = CodeOf(entry);
    if (SpeaksLanguage(code)) return code;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray value = read(name);
    if (value.isEmpty()) continue;
    const QString code = CodeOf(value);
    // The first variable that is set decides, even if its language is not spoken: LC_ALL "it_IT"
    // with LANG "de_DE" gives "en", not "de".
    return SpeaksLanguage(code) ? code : QStringLiteral("en");
  }
  return QStringLiteral("en");
}

// A saved code that is not spoken counts as no choice, so the desktop decides.
QString ChosenLanguage() {
  const QString code = ProgramSettings().value(QLatin1String(kLanguageKey)).toString();
  return SpeaksLanguage(code) ? code : QString();
}

// An empty code removes the entry, and the desktop's language applies again.
void SetChosenLanguage(const QString& code) {
  ProgramSettings settings;
  if (code.isEmpty())
    settings.remove(QLatin1String(kLanguageKey));
  else
    settings.setValue(QLatin1String(kLanguageKey), code);
}

QString StartLanguage() {
  const QString chosen = ChosenLanguage();
  return chosen.isEmpty() ? DesktopLanguage() : chosen;
}

void InstallLanguage(const QString& code) {
  // The old translators are taken out before they are destroyed, so repeated calls replace the
  // language and do not pile up.
  for (auto& t : Installed()) QCoreApplication::removeTranslator(t.get());
  Installed().clear();
  Shown() = SpeaksLanguage(code) ? code : QStringLiteral("en");
  // The source texts are English already, so no translator is needed.
  if (Shown() == QLatin1String("en")) return;
  auto add = [](const QString& file, const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    // A translator that fails to load is dropped, and its texts stay in English.
    if (t->load(file, folder) && QCoreApplication::installTranslator(t.get())) Installed().push_back(std::move(t));
  };
  // The toolkit's own first, so the program's words win where both have one.
  add(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  add(QStringLiteral("melnoka_") + code, QStringLiteral(":/translations"));
}

QString ShownLanguage() { return Shown(); }

QString Translated(const Text& text) {
  // Qt takes -1 to mean that no number is given, so no plural form is chosen.
  const int n = text.Counted() ? static_cast<int>(text.Count()) : -1;
  const QString pattern = QCoreApplication::translate(text.Context(), text.Source(), nullptr, n);
  // The pieces go in one pass, so a piece that holds a "%2" of its own stays as it is.
  QString out;
  out.reserve(pattern.size());
  const auto& pieces = text.Pieces();
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
    // Only one digit is read, so "%12" is piece 1 followed by "2". With the pieces "3" and "5",
    // "%2 of %1" gives "5 of 3"; a number beyond the pieces stays as written.
    const int k = next.digitValue();
    if (pattern[i] == QLatin1Char('%') && k >= 1 && static_cast<std::size_t>(k) <= pieces.size()) {
      const std::size_t piece = static_cast<std::size_t>(k - 1);
      const Text* inner = text.Inner(piece);
      out += inner ? Translated(*inner) : ToQt(pieces[piece]);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

void BindLanguageMenu(const std::function<QAction*(const std::string&)>& action,
                      std::map<std::string, std::function<void()>>& commands) {
  QAction* first = action("language(0)");
  if (!first) return;
  // An action group is exclusive by default, so ticking one language clears the others.
  auto* group = new QActionGroup(first->parent());
  const QString chosen = ChosenLanguage();
  for (int i = 0; i < 4; ++i) {
    const std::string key = "language(" + std::to_string(i) + ")";
    QAction* a = action(key);
    a->setCheckable(true);
    // Without a saved choice the code is empty, which matches the System item.
    a->setChecked(chosen == QLatin1String(kItems[i].code));
    group->addAction(a);
    const QString code = QLatin1String(kItems[i].code);
    commands[key] = [code] { SetChosenLanguage(code); };
  }
  // The menu's own words in the person's language, with a letter for Alt that the other items
  // of their menu leave free; the languages keep their own names.
  auto translate = [](QAction* a, const char* english) {
    const QString shown = QCoreApplication::translate("Menu", english);
    // When the translation equals the English, the item keeps the caption and Alt letter it
    // already has.
    if (!a || shown == QLatin1String(english)) return;
    std::string taken;
    for (QObject* owner : a->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(owner))
        for (QAction* other : menu->actions()) {
          const QString text = other->text();
          const qsizetype at = text.indexOf(QLatin1Char('&'));
          // Collects the letters after "&" in small form, so "&File" adds "f"; the item's own
          // letter is left out because its text is about to be replaced.
          if (other != a && at >= 0 && at + 1 < text.size()) taken += text[at + 1].toLower().toLatin1();
        }
    a->setText(QString::fromStdString(WithMnemonic(shown.toStdString(), taken)));
  };
  translate(first, kItems[0].caption);
  translate(action("languageMenu"), kMenuCaption);
  if (QAction* note = action("language(5)")) {
    translate(note, kNextStart);
    note->setEnabled(false);
  }
}

}  // namespace melnoka::ui
