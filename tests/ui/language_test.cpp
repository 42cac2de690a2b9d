// The program in the person's language: which language the desktop asks for, the choice under
// Melnoka > Options > Language kept for the next start, and a table of texts per language
// through real dialogs, a menu command's message from the engine and a plural. The suite runs
// this program once as it is and once each under LANGUAGE=de and LANGUAGE=fr.
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "controls/about_window.h"
#include "controls/help_window.h"
#include "main_window_fixture.h"
#include "ui/digit_pad.h"
#include "ui/language.h"
#include "ui/overview_window.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"
#include "ui/qt_port.h"
#include "ui/sort_dialog.h"

using melnoka::ui::DesktopLanguage;

// Every test takes its expected texts through In, so the same functions check whichever language
// initTestCase installed. Tests that need the main window open it with OpenWithThreePuzzles; the
// others build single dialogs on a ProgramState of their own. Both cleanup and initTestCase keep
// one test's language choice from reaching the next.
class LanguageTest : public MainWindowTestBase {
  Q_OBJECT

  QString language;
  // The expected text in the language the test runs in.
  QString In(const char* en, const char* de, const char* fr) const {
    return QString::fromUtf8(language == "de" ? de : language == "fr" ? fr : en);
  }

 private slots:
  // Runs once, before any window is made. If the installed language is not the one asked for, Qt
  // Test skips all the test functions, so a failed installation does not show up as dozens of
  // wrong texts.
  void initTestCase() {
    language = DesktopLanguage();
    melnoka::ui::InstallLanguage(language);
    QCOMPARE(melnoka::ui::ShownLanguage(), language);
  }
  // Runs after each test function and each data row, also after a failed one. The empty choice
  // stands for System, so a French choice left by an early return does not stay stored.
  void cleanup() {
    w.reset();
    melnoka::ui::SetChosenLanguage(QString());
  }

  // The variables come from a map through the lookup function, not from the real environment, so
  // the results are the same when the suite runs this program under LANGUAGE=de or fr.
  void desktopLanguageFollowsTheVariables() {
    struct Case {
      std::map<std::string, QByteArray> env;
      const char* expected;
    };
    // The order the cases pin down is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. With LANG=de_DE,
    // LC_MESSAGES=fr_FR and LC_ALL=C, LC_ALL decides and C means English. Territory, encoding and
    // modifier do not count: fr_CA.UTF-8@euro is fr. English is a language the program speaks, so
    // en_GB:de stops at en and does not go on to de.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "C"}}, "en"},
        {{{"LC_ALL", "de_AT"}, {"LANGUAGE", "fr"}}, "fr"},
        // The first of LANGUAGE's list that the program speaks, then the locale.
        {{{"LANGUAGE", "es:de:fr"}}, "de"},
        {{{"LANGUAGE", "es_ES:it"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "en_GB:de"}}, "en"},
        // A locale in a language the program does not speak: English, not the next variable.
        {{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
    };
    for (const Case& c : cases) {
      // A name missing from the map gives an empty QByteArray, which stands for an unset variable.
      const QString got = DesktopLanguage([&c](const char* name) {
        auto it = c.env.find(name);
        return it == c.env.end() ? QByteArray() : it->second;
      });
      QCOMPARE(got, QLatin1String(c.expected));
    }
  }

  // The choice is stored at once but acts only on the next start, so the test looks at three
  // values: the chosen language, the one the next start would use, and the one shown now.
  void theChoiceIsKeptForTheNextStart() {
    OpenWithThreePuzzles();
    QMenu* menu = w->Menu("languageMenu");
    QVERIFY(menu);
    QCOMPARE(w->Action("languageMenu")->text().remove('&'), In("Language", "Sprache", "Langue"));
    QStringList items;
    // Separators become "-" so that the comparison also fixes their place. The ampersands that
    // mark the shortcut letters are taken out of the texts.
    for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text().remove('&'));
    QCOMPARE(items, QStringList({In("System", "System", "Système"), "English", "Deutsch", QString::fromUtf8("Français"),
                                 "-",
                                 In("Takes effect at the next start", "Gilt ab dem nächsten Start",
                                    "Prend effet au prochain démarrage")}));
    // The number in language(n) is the place in the list above: 0 is System, 3 is Français, 4 the
    // separator and 5 the note, which is there to be read and so cannot be chosen.
    QVERIFY(w->Action("language(0)")->isChecked());
    QVERIFY(!w->Action("language(5)")->isEnabled());
    w->Action("language(3)")->trigger();
    QCOMPARE(melnoka::ui::ChosenLanguage(), QStringLiteral("fr"));
    QCOMPARE(melnoka::ui::StartLanguage(), QStringLiteral("fr"));
    // Nothing changes before the next start.
    QCOMPARE(melnoka::ui::ShownLanguage(), language);
    // The next window (the menus are built as it is made) shows the choice.
    w = std::make_unique<MainWindow>(port.get());
    // This window was made after the choice was stored, so its check mark can only come from the
    // stored value and not from the click on the old window's menu.
    QVERIFY(w->Action("language(3)")->isChecked());
    QVERIFY(!w->Action("language(0)")->isChecked());
    // System is stored as an empty string, and StartLanguage then falls back to what the desktop
    // asks for, which is the language this run began with.
    w->Action("language(0)")->trigger();
    QCOMPARE(melnoka::ui::ChosenLanguage(), QString());
    QCOMPARE(melnoka::ui::StartLanguage(), language);
  }

  void dialogsSpeakTheLanguage() {
    melnoka::ProgramState s;
    ScriptedPort scripted;
    s.Port = &scripted;
    // Without an address the about window hides its download button and words its text
    // differently.
    s.DownloadAddress = "https://example.org/puzzles";
    melnoka::ui::SortDialog sort(s);
    melnoka::ui::AboutWindow about(s, melnoka::ui::ShippedDataDir());
    melnoka::ui::HelpWindow help(s);
    melnoka::ui::OverviewWindow overview(s, melnoka::ui::PrinterChoice::Program(), melnoka::ui::ShippedDataDir());
    // Each pair is the text found and the text expected. The about text is cut to its third line,
    // up to the first colon; French puts a blank before a colon, so its expected text ends in one.
    const std::pair<QString, QString> table[] = {
        {sort.windowTitle(), In("Sort Puzzle File", "Rätseldatei sortieren", "Trier un fichier de casse-têtes")},
        {sort.criterionButtons[1]->text(), In("No of Inequalities", "Anzahl der Zeichen", "Nombre de signes")},
        {sort.cancelButton->text(), In("Cancel", "Abbrechen", "Annuler")},
        {sort.orderFrame->toolTip(),
         In("Specify the sort order, random sort will resequence the puzzle numbers",
            "Wählen Sie die Reihenfolge; eine zufällige Sortierung nummeriert die Rätsel neu",
            "Choisissez l’ordre de tri ; un tri au hasard renumérote les casse-têtes")},
        {about.windowTitle(), In("About Melnoka v", "Über Melnoka v", "À propos de Melnoka v") + melnoka::kVersion},
        {about.downloadButton->text(),
         In("Download 25,000 puzzles (size 3x3 to 9x9)", "25.000 Rätsel herunterladen (Größe 3x3 bis 9x9)",
            "Télécharger 25 000 casse-têtes (taille 3x3 à 9x9)")},
        // (The plain text of the box has blanks for its no-break spaces.)
        {about.aboutText->toPlainText().section('\n', 2, 2).section(':', 0, 0),
         In("Puzzles of numbers and inequality signs on grids of 3x3 to 9x9",
            "Rätsel aus Zahlen und Ungleichheitszeichen auf Gittern von 3x3 bis 9x9",
            "Des casse-têtes de chiffres et de signes d’inégalité sur des grilles de 3x3 à 9x9 ")},
        {help.windowTitle(), In("Melnoka v%1 Help", "Melnoka v%1 Hilfe", "Aide de Melnoka v%1").arg(melnoka::kVersion)},
        {help.forwardButton->text(), In("Forward", "Vorwärts", "Avancer")},
        {overview.buttons[4]->ToolTipText(), In("Random puzzle", "Zufälliges Rätsel", "Casse-tête au hasard")},
        {melnoka::ui::PrinterChoice::PdfEntry(),
         In("Print to PDF file…", "In PDF-Datei drucken…", "Imprimer dans un fichier PDF…")},
    };
    for (const auto& [got, expected] : table) QCOMPARE(got, expected);
    // The buttons of Qt's own dialogs, where its translations are installed.
    const QString qtOwn = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm";
    // English is the language of Qt's own source texts and needs no file. For the others the check
    // is left out where qtbase_de.qm or qtbase_fr.qm is not installed, as the buttons would then
    // stay English.
    if (language != "en" && QFileInfo::exists(qtOwn)) {
      QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
      QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove('&'), In("Yes", "Ja", "Oui"));
    }
  }

  // At their default size, every button and label of these windows shows its whole text.
  void windowsFitTheirTexts() {
    melnoka::ProgramState s;
    ScriptedPort scripted;
    s.Port = &scripted;
    // The address makes the download button visible; hidden buttons are passed over below, and its
    // long text would go unmeasured.
    s.DownloadAddress = "https://example.org/puzzles";
    melnoka::ui::SortDialog sort(s);
    melnoka::ui::AboutWindow about(s, melnoka::ui::ShippedDataDir());
    melnoka::ui::HelpWindow help(s);
    melnoka::ui::OverviewWindow overview(s, melnoka::ui::PrinterChoice::Program(), melnoka::ui::ShippedDataDir());
    // The hint is put in by hand, through the same translation context as the window's own texts,
    // so that the label is measured with a long line in the language of the run.
    overview.infoLabel->setText(QCoreApplication::translate("melnoka::ui::OverviewWindow",
                                                            "Left-Click to see Title.  Right-click to select puzzle"));
    for (QWidget* window : std::initializer_list<QWidget*>{&sort, &about, &help, &overview}) {
      // Only a shown window has its layout applied and its children visible, and both are needed
      // before widths can be compared.
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      // A push button's hint has a least width of the style's; its text is what has to fit.
      for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        // For a push button the text without its ampersands plus 8 pixels has to fit: a text 70
        // pixels wide needs a button of 78. Other buttons, such as radio buttons, use their size
        // hint, which also counts the indicator.
        const int needed = qobject_cast<QPushButton*>(b)
                               ? b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8
                               : b->sizeHint().width();
        QVERIFY2(needed <= b->width(), qPrintable(b->text()));
      }
      // Labels that wrap are left out, since a long text there takes more lines and not more
      // width.
      for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty())
          QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
      // The about text needs no scrolling.
      if (window == &about) QVERIFY(!about.aboutText->verticalScrollBar()->isVisible());
      window->hide();
    }
  }

  void helpOpensThePageOfTheLanguage() {
    OpenWithThreePuzzles();
    w->Action("help")->trigger();
    // The help window is looked up as a child of the main window, so this also relies on it being
    // made with that parent.
    auto* help = w->findChild<melnoka::ui::HelpWindow*>();
    QVERIFY(help);
    // English opens the copy in the program's folder, while German and French open the page
    // straight from the shipped data, in a subfolder named after the language.
    const QString page = help->browser->source().toLocalFile();
    if (language == "en")
      QCOMPARE(page, app + "Melnoka.htm");
    else
      QCOMPARE(page, melnoka::ui::ShippedDataDir() + "/" + language + "/Melnoka.htm");
    QCOMPARE(help->browser->documentTitle(),
             In("Melnoka v%1 Help", "Melnoka v%1 Hilfe", "Aide de Melnoka v%1").arg(melnoka::kVersion));
  }

  // Through the real window: its menus, a question and a message of a command, a status line,
  // a step report of the demonstration and a plural.
  void theWindowSpeaksTheLanguage() {
    OpenWithThreePuzzles();
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text().remove('&');
    QCOMPARE(bar.first(), QStringLiteral("Melnoka"));
    QCOMPARE(bar.at(1), In("File", "Datei", "Fichier"));
    QCOMPARE(w->Action("autoSolveWithPause")->text().remove('&'),
             In("Auto (with pause)", "Automatisch (mit Pause)", "Auto (avec pause)"));
    QCOMPARE(w->Action("saveAsBitmap")->text().remove('&'), In("Bitmap File", "Bilddatei", "Fichier image"));
    QCOMPARE(w->puzzleNumberCaption->text(), In("Puzzle#", "Rätsel Nr.", "Casse-tête n°"));
    QCOMPARE(w->countLabel->text(), In(" of 3", " von 3", " sur 3"));
    // The question is answered with no, so the grid keeps its content for the steps that follow,
    // while the port still records the question's text.
    port->answers = {false};
    w->Action("clearGrid")->trigger();
    QCOMPARE(QString::fromStdString(port->questions.back()),
             In("Clear Entire Grid?", "Das ganze Gitter leeren?", "Vider toute la grille\u00a0?"));
    w->Action("verify")->trigger();
    QCOMPARE(QString::fromStdString(port->messages.back()),
             In("Puzzle appears valid but solution not completed yet",
                "Das Rätsel scheint gültig, ist aber noch nicht fertig gelöst",
                "Le casse-tête semble valable, mais la solution n’est pas encore complète"));
    // Triggering returns while the demonstration waits for a key, so its prompt can be read from
    // the status line here. The space key then lets it take one step and report it.
    w->Action("autoSolveWithPause")->trigger();
    QCOMPARE(w->statusLine->text(),
             In("Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs",
                "Leertaste: weiter, Pause: |< kürzeste, >| längste, < länger, > kürzer, ? 4 Sek.",
                "Espace\u00a0: continuer, pause\u00a0: |< min, >| max, < plus longue, > plus courte, ? 4 s"));
    // The 3, the row and the candidates 12 in the expected report belong to the puzzle that is
    // open; another first puzzle in the fixture would change them.
    QTest::keyClick(w.get(), Qt::Key_Space);
    QCOMPARE(w->statusLine->text(),
             In("Remove single values 3 from row 3, new candidate: 12",
                "Einzelwerte 3 aus Zeile 3 entfernen, neue Kandidaten: 12",
                "Retirer les valeurs seules 3 de la ligne 3, nouveaux candidats\u00a0: 12"));
    // Ends the demonstration, which would otherwise still be waiting for keys.
    w->Action("cancelSolve")->trigger();
    // 1 and 4 pick the singular and the plural form. French differs (casse-tête trié, casse-têtes
    // triés); the English and German texts are the same for both. Counting fills %n and Arg fills
    // %1.
    for (int n : {1, 4})
      QCOMPARE(melnoka::ui::Translated(MELNOKA_TEXT_N("Sort", "%n puzzles sorted to file:\r\n%1").Counting(n).Arg("b.fut")),
               QString::number(n) +
                   (n == 1 ? In(" puzzles sorted to file:\r\n", " Rätsel in die Datei sortiert:\r\n",
                                " casse-tête trié dans le fichier\u00a0:\r\n")
                           : In(" puzzles sorted to file:\r\n", " Rätsel in die Datei sortiert:\r\n",
                                " casse-têtes triés dans le fichier\u00a0:\r\n")) +
                   "b.fut");
  }

  // At the default window size and larger, no text of the main window or of its dialogs is
  // wider than its widget, and every menu opens.
  void theMainWindowAndItsDialogsFitTheirTexts() {
    OpenWithThreePuzzles();
    melnoka::ProgramState& s = w->state();
    melnoka::ui::CreationDialog creation(s);
    melnoka::ui::PrintDialog print(s, melnoka::ui::PrinterChoice::Program());
    const QSize start = w->size();
    // Only the main window grows with the factor; the two dialogs are measured at their own size
    // in both rounds.
    for (double grow : {1.0, 1.5}) {
      w->resize(start * grow);
      // Lets the resize reach the layout before the children's widths are read.
      QCoreApplication::processEvents();
      for (QWidget* window : std::initializer_list<QWidget*>{w.get(), &creation, &print}) {
        if (window != w.get()) window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (QWidget* c : window->findChildren<QWidget*>()) {
          if (!c->isVisible()) continue;
          QString text;
          int needed = 0;
          if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !l->text().isEmpty()) {
            text = l->text();
            // Qt gives -1 for a label whose indent is not set. The product turns that into 0,
            // while an indent of 6 adds 6 pixels.
            needed = l->fontMetrics().horizontalAdvance(text) + l->indent() * (l->indent() > 0);
            QVERIFY2(needed <= l->contentsRect().width() + 1, qPrintable(text));
          } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
            text = b->text();
            needed = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(QString(text).remove('&')) + 8
                                                   : b->sizeHint().width();
            QVERIFY2(needed <= b->width(), qPrintable(text));
          } else if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty()) {
            QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) + 8 <= g->width(), qPrintable(g->title()));
          }
        }
        if (window != w.get()) window->hide();
      }
    }
    w->resize(start);
    QVERIFY(w->menuBar()->sizeHint().width() <= w->menuBar()->width());
    for (QAction* top : w->menuBar()->actions()) {
      QMenu* menu = top->menu();
      // Every entry of the bar has to be a menu; a plain command there fails the test.
      QVERIFY(menu);
      // The bar shows each menu's name, none folded away behind its extension.
      QVERIFY2(w->menuBar()->actionGeometry(top).right() < w->menuBar()->width(), qPrintable(top->text()));
      // popup returns at once, where exec would wait for a choice, so the open menu can be
      // measured and then hidden.
      menu->popup(w->mapToGlobal(QPoint(0, 0)));
      QVERIFY2(menu->isVisible(), qPrintable(top->text()));
      for (QAction* a : menu->actions())
        if (!a->isSeparator())
          QVERIFY2(menu->fontMetrics().horizontalAdvance(QString(a->text()).remove('&')) < menu->width(), qPrintable(a->text()));
      menu->hide();
    }
  }

  // The main window's bars at the default size and larger, with the position shown and with
  // the scheme chooser in its place, in the desktop's font and in a larger one: every label,
  // button and box shows its whole text, the status line its whole text beside the play clock,
  // and no two of them (nor the board and the pad) overlap.
  void theMainWindowsBarsFitTheirTexts_data() {
    QTest::addColumn<double>("font");
    QTest::newRow("desktop font") << 1.0;
    QTest::newRow("larger font") << 1.5;
  }

  void theMainWindowsBarsFitTheirTexts() {
    QFETCH(double, font);
    // The destructor puts the application's font back also when a QVERIFY leaves the function
    // early; otherwise the larger font would stay for the tests that follow.
    struct DesktopFont {
      QFont kept = QApplication::font();
      ~DesktopFont() { QApplication::setFont(kept); }
    } desktop;
    QFont larger = desktop.kept;
    larger.setPointSizeF(larger.pointSizeF() * font);
    // Set before the window is opened, so that the window is built and laid out with the font
    // under test. A 10 point font becomes 15 in the second row.
    QApplication::setFont(larger);
    OpenWithThreePuzzles();
    w->RunCommand([&] { melnoka::OnPuzzleNumberKey(w->state(), 13, 3); });
    // Five digits measure the box with a far longer number than the three open puzzles would ever
    // put there.
    w->puzzleNumberBox->setText("25000");
    const QString status = In("Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs",
                              "Leertaste: weiter, Pause: |< kürzeste, >| längste, < länger, > kürzer, ? 4 Sek.",
                              "Espace\u00a0: continuer, pause\u00a0: |< min, >| max, < plus longue, > plus courte, ? 4 s");
    // The status goes in through the port, as the engine's own texts do, and SyncFromModel then
    // brings the window up to date before anything is measured.
    w->port().ShowStatus(status.toStdString());
    w->SyncFromModel();
    QVERIFY(w->playClock->isVisible());
    const QSize start = w->size();
    // The round without the chooser has to come first: triggering colourScheme opens the chooser,
    // and nothing here closes it again.
    for (bool chooser : {false, true}) {
      if (chooser) w->Action("colourScheme")->trigger();
      QCOMPARE(w->schemeChooser->isVisible(), chooser);
      for (double grow : {1.0, 1.5}) {
        w->resize(start * grow);
        // The window system may apply a resize later, so the size is waited for.
        QTRY_COMPARE(w->size(), start * grow);
        QCoreApplication::processEvents();
        const QString at = QStringLiteral(" at %1%2").arg(grow).arg(chooser ? " choosing" : "");
        std::vector<QWidget*> shown;
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w->navigationButtons[0], w->navigationButtons[1], w->navigationButtons[2], w->navigationButtons[3],
                 w->navigationButtons[4], w->puzzleNumberCaption, w->puzzleNumberBox, w->countLabel, w->schemeChooser,
                 w->schemeConfirmButton, w->undoButton, w->cancelButton, w->titleBox, w->ratingLine, w->PuzInfo[0],
                 w->PuzInfo[1], w->PuzInfo[2], w->statusLine, w->boardView, w->digitPad})
          if (c->isVisible()) shown.push_back(c);
        for (QWidget* c : shown) {
          // A geometry is given in the parent's coordinates. The checks for overlap and for lying
          // inside the central widget only mean something while all these widgets share that
          // parent.
          QVERIFY2(c->parentWidget() == w->centralWidget(), qPrintable(c->objectName()));
          QVERIFY2(w->centralWidget()->rect().contains(c->geometry()), qPrintable(c->objectName() + at));
          QString text;
          int needed = 0, room = 0;
          // The status line may wrap, so width alone does not decide; it passes here with needed
          // and room both 0 and is measured in width and height after the loop.
          if (auto* l = qobject_cast<QLabel*>(c); l && c != w->statusLine) {
            text = l->text();
            needed = l->fontMetrics().horizontalAdvance(text) + std::max(0, l->indent());
            room = l->contentsRect().width();
          } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            text = e->text();
            // The style option is filled in by hand because the box's own initStyleOption is
            // protected. The style then tells which part inside the frame is left for text.
            QStyleOptionFrame frame;
            frame.initFrom(e);
            frame.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e);
            needed = e->fontMetrics().horizontalAdvance(text) + 4;  // the box's own margins
            room = e->style()->subElementRect(QStyle::SE_LineEditContents, &frame, e).width();
          } else if (auto* b = qobject_cast<QComboBox*>(c)) {
            // With nothing chosen the box shows its placeholder, so that is the text that has to
            // fit.
            text = b->currentIndex() >= 0 ? b->currentText() : b->placeholderText();
            QStyleOptionComboBox box;
            box.initFrom(b);
            box.currentText = text;
            needed = b->fontMetrics().horizontalAdvance(text);
            room = b->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, b).width();
          } else if (auto* x = qobject_cast<melnoka::ui::BoxControl*>(c)) {
            text = x->Caption();
            // A control with a picture needs the picture's width, one without needs its caption's.
            needed = x->Picture().isNull() ? x->fontMetrics().horizontalAdvance(text) : x->PictureSize().width();
            room = x->width();
          }
          // An empty text is a failure except where it is normal: the status line, the board, the
          // pad, and box controls, which may show a picture alone.
          QVERIFY2(!text.isEmpty() || c == w->statusLine || c == w->boardView || c == w->digitPad ||
                       qobject_cast<melnoka::ui::BoxControl*>(c),
                   qPrintable(c->objectName() + " shows nothing" + at));
          QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 \"%2\": %3 in %4").arg(c->objectName(), text).arg(needed).arg(room) + at));
        }
        // Each pair is tested once. The play clock is not in the list, since it lies over the
        // status line on purpose and would count as an overlap.
        for (std::size_t i = 0; i < shown.size(); ++i)
          for (std::size_t j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                     qPrintable(shown[i]->objectName() + " over " + shown[j]->objectName() + at));
        // The status line: its whole text, or the whole of it as the tooltip of what it shows,
        // left of the play clock that lies over its right end.
        melnoka::ui::MainWindow& m = *w;
        const QRect room = m.statusLine->contentsRect();
        // Lays the text out wrapped within the line's width; a text with too many lines shows up
        // as a height greater than the room.
        const QRect need = QFontMetrics(m.statusLine->font()).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, m.statusLine->text());
        QVERIFY2(need.width() <= room.width() && need.height() <= room.height(), qPrintable(m.statusLine->text() + at));
        QVERIFY(m.statusLine->text() == status || m.statusLine->toolTip() == status);
        QVERIFY(m.statusLine->geometry().contains(m.playClock->geometry()));
        // The left edge of the clock's digits, counted back from its right end: with the right
        // edge at 600, a margin of 4 and a text 50 wide it is 546. The clock's empty left part may
        // cover the status line, its digits may not.
        const int clockText = m.playClock->geometry().right() - m.playClock->contentsMargins().right() -
                              m.playClock->fontMetrics().horizontalAdvance(m.playClock->text());
        // contentsRect is in the status line's own coordinates, so its x is added before comparing
        // with the clock.
        QVERIFY2(m.statusLine->x() + room.right() < clockText, qPrintable(at));
      }
    }
    w->resize(start);
  }

  void theEnginesTextsAreTranslatedWhereTheyAreShown() {
    // A menu command's message, written by the engine, through the window's port.
    OpenWithThreePuzzles();
    // The scripted port hands this name over in place of a file dialog, so it has to be queued
    // before the command runs.
    port->fileNames.push_back((app + "out.txt").toStdString());
    w->Action("saveAsText")->trigger();
    QCOMPARE(QString::fromStdString(port->messages.back()),
             In("Puzzle saved as text file:\r\n", "Rätsel als Textdatei gespeichert:\r\n",
                "Casse-tête enregistré comme fichier texte :\r\n") + app + "out.txt");
    // A count in the plural forms of the language; a piece is never read for markers.
    for (int n : {1, 3}) {
      // The file name holds %2 on purpose: a name filled in for %1 has to come out unchanged, not
      // be taken for another marker. German and French change their wording between 1 and 3,
      // English only the number.
      const QString got = melnoka::ui::Translated(
          MELNOKA_TEXT_N("Batch", " %n Puzzles added to file: %1").Counting(n).Arg("a%2.fut"));
      if (n == 1)
        QCOMPARE(got, In(" 1 Puzzles added to file: a%2.fut", "1 Rätsel wurde der Datei hinzugefügt: a%2.fut",
                         "1 casse-tête ajouté au fichier : a%2.fut"));
      else
        QCOMPARE(got, In(" 3 Puzzles added to file: a%2.fut", "3 Rätsel wurden der Datei hinzugefügt: a%2.fut",
                         "3 casse-têtes ajoutés au fichier : a%2.fut"));
    }
  }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
