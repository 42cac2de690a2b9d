/*
 * Describes the program's menus as data and gives the rules for reading that data. BuildMenus
 * walks the table row by row, turns each row into a key with MenuKey, passes the captions of rows
 * that are not hidden through WithMnemonic, and asks MenuItemLater whether to grey the item. The
 * key is the shared thread: actions, commands and shortcuts are all filed under it, so renaming a
 * row means changing its uses elsewhere too. The tables are built at first use and never change,
 * while the record of used letters belongs to the caller.
 */
#include "ui/menu_table.h"

#include <cctype>
#include <set>

#include <QtGlobal>

namespace melnoka::ui {

// Hands out the same object at each call. BuildMenus depends on that: it calls this anew for
// begin() and end() while looping over the table, and iterators of two different copies could not
// be compared.
const std::vector<MenuEntry>& MenuTable() {
  // A row holds name, index, caption, parent and hidden, with -1 for no index. Row order is menu
  // order, a parent stands before its children, and keys must be unique, since a second row with
  // the same key would replace the first in actions_. QT_TRANSLATE_NOOP only marks a caption for
  // the translators; the text is translated in BuildMenus under the same context, "Menu". Captions
  // without the macro, such as "Deutsch" or "3x3", are not collected for translation.
  static const std::vector<MenuEntry> table = {
      {"melnokaMenu", -1, QT_TRANSLATE_NOOP("Menu", "Melnoka"), "", false},
      {"optionsMenu", -1, QT_TRANSLATE_NOOP("Menu", "Options"), "melnokaMenu", false},
      {"colourScheme", -1, QT_TRANSLATE_NOOP("Menu", "Color Scheme"), "optionsMenu", false},
      {"cellColour", -1, QT_TRANSLATE_NOOP("Menu", "Set/Clear Cell Color"), "optionsMenu", false},
      {"playClock", -1, QT_TRANSLATE_NOOP("Menu", "Show Play Clock"), "optionsMenu", false},
      {"marksFollow", -1, QT_TRANSLATE_NOOP("Menu", "Marks Follow Numbers"), "optionsMenu", false},
      {"highlightSelection", -1, QT_TRANSLATE_NOOP("Menu", "Highlight Selection"), "optionsMenu", false},
      // The language takes effect at the next start, as its last item says.
      {"languageMenu", -1, QT_TRANSLATE_NOOP("Menu", "Language"), "optionsMenu", false},
      {"language", 0, QT_TRANSLATE_NOOP("Menu", "System"), "languageMenu", false},
      {"language", 1, "English", "languageMenu", false},
      {"language", 2, "Deutsch", "languageMenu", false},
      {"language", 3, "Fran\u00e7ais", "languageMenu", false},
      {"language", 4, "-", "languageMenu", false},
      {"language", 5, QT_TRANSLATE_NOOP("Menu", "Takes effect at the next start"), "languageMenu", false},
      {"dash5", -1, "-", "optionsMenu", false},
      {"cancelOptions", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "optionsMenu", false},
      {"dash3", -1, "-", "melnokaMenu", false},
      {"help", -1, QT_TRANSLATE_NOOP("Menu", "Help"), "melnokaMenu", false},
      {"about", -1, QT_TRANSLATE_NOOP("Menu", "About"), "melnokaMenu", false},
      {"statistics", -1, QT_TRANSLATE_NOOP("Menu", "Statistics"), "melnokaMenu", false},
      {"dash8", -1, "-", "melnokaMenu", false},
      {"exit", -1, QT_TRANSLATE_NOOP("Menu", "Exit"), "melnokaMenu", false},
      {"fileMenu", -1, QT_TRANSLATE_NOOP("Menu", "File"), "", false},
      {"load", -1, QT_TRANSLATE_NOOP("Menu", "Load"), "fileMenu", false},
      {"view", -1, QT_TRANSLATE_NOOP("Menu", "View"), "fileMenu", false},
      {"dash9", -1, "-", "fileMenu", false},
      {"copy", -1, QT_TRANSLATE_NOOP("Menu", "Copy"), "fileMenu", false},
      {"backup", -1, QT_TRANSLATE_NOOP("Menu", "Backup"), "fileMenu", false},
      {"sort", -1, QT_TRANSLATE_NOOP("Menu", "Sort"), "fileMenu", false},
      {"dash6", -1, "-", "fileMenu", false},
      {"cancelFile", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "fileMenu", false},
      {"puzzleMenu", -1, QT_TRANSLATE_NOOP("Menu", "Puzzle"), "", false},
      {"reload", -1, QT_TRANSLATE_NOOP("Menu", "Reload"), "puzzleMenu", false},
      {"append", -1, QT_TRANSLATE_NOOP("Menu", "Append"), "puzzleMenu", false},
      {"delete", -1, QT_TRANSLATE_NOOP("Menu", "Delete"), "puzzleMenu", false},
      {"dash12", -1, "-", "puzzleMenu", false},
      {"saveAsMenu", -1, QT_TRANSLATE_NOOP("Menu", "Save As"), "puzzleMenu", false},
      {"saveAsPuzzle", -1, QT_TRANSLATE_NOOP("Menu", "Melnoka File"), "saveAsMenu", false},
      {"saveAsBitmap", -1, QT_TRANSLATE_NOOP("Menu", "Bitmap File"), "saveAsMenu", false},
      {"saveAsText", -1, QT_TRANSLATE_NOOP("Menu", "Text File"), "saveAsMenu", false},
      {"saveAsXls", -1, QT_TRANSLATE_NOOP("Menu", "XLS File"), "saveAsMenu", false},
      {"dash4", -1, "-", "puzzleMenu", false},
      {"cancelPuzzle", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "puzzleMenu", false},
      {"createMenu", -1, QT_TRANSLATE_NOOP("Menu", "Create"), "", false},
      {"newGridMenu", -1, QT_TRANSLATE_NOOP("Menu", "New Grid"), "createMenu", false},
      {"newGrid", 0, "3x3", "newGridMenu", false},
      {"newGrid", 1, "4x4", "newGridMenu", false},
      {"newGrid", 2, "5x5", "newGridMenu", false},
      {"newGrid", 3, "6x6", "newGridMenu", false},
      {"newGrid", 4, "7x7", "newGridMenu", false},
      {"newGrid", 5, "8x8", "newGridMenu", false},
      {"newGrid", 6, "9x9", "newGridMenu", false},
      {"newGrid", 7, "-", "newGridMenu", false},
      {"newGrid", 9, QT_TRANSLATE_NOOP("Menu", "Cancel"), "newGridMenu", false},
      {"singlePuzzle", -1, QT_TRANSLATE_NOOP("Menu", "Single Puzzle"), "createMenu", false},
      {"multiplePuzzles", -1, QT_TRANSLATE_NOOP("Menu", "Multiple Puzzles"), "createMenu", false},
      {"dash1", -1, "-", "createMenu", false},
      {"cancelCreate", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "createMenu", false},
      {"editMenu", -1, QT_TRANSLATE_NOOP("Menu", "Edit"), "", false},
      {"undo", -1, QT_TRANSLATE_NOOP("Menu", "Undo"), "editMenu", false},
      {"redo", -1, QT_TRANSLATE_NOOP("Menu", "Redo"), "editMenu", false},
      {"dash14", -1, "-", "editMenu", false},
      {"clearGrid", -1, QT_TRANSLATE_NOOP("Menu", "Clear Grid"), "editMenu", false},
      {"clearConstraints", -1, QT_TRANSLATE_NOOP("Menu", "Clear Constraints"), "editMenu", false},
      {"clearNumbers", -1, QT_TRANSLATE_NOOP("Menu", "Clear Numbers"), "editMenu", false},
      {"fillMarks", -1, QT_TRANSLATE_NOOP("Menu", "Fill In All Marks"), "editMenu", false},
      {"clearMarks", -1, QT_TRANSLATE_NOOP("Menu", "Clear All Marks"), "editMenu", false},
      {"dashPlay", -1, "-", "editMenu", false},
      {"editPuzzle", -1, QT_TRANSLATE_NOOP("Menu", "Edit Puzzle"), "editMenu", false},
      {"dash10", -1, "-", "editMenu", false},
      {"cancelEdit", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "editMenu", false},
      {"solveMenu", -1, QT_TRANSLATE_NOOP("Menu", "Solve"), "", false},
      {"autoSolve", -1, QT_TRANSLATE_NOOP("Menu", "Auto (no pause)"), "solveMenu", false},
      {"autoSolveWithPause", -1, QT_TRANSLATE_NOOP("Menu", "Auto (with pause)"), "solveMenu", false},
      {"viewSolution", -1, QT_TRANSLATE_NOOP("Menu", "View Solution"), "solveMenu", false},
      {"verify", -1, QT_TRANSLATE_NOOP("Menu", "Verify"), "solveMenu", false},
      {"pause", -1, QT_TRANSLATE_NOOP("Menu", "Pause"), "solveMenu", false},
      {"check", -1, QT_TRANSLATE_NOOP("Menu", "Check"), "solveMenu", false},
      {"completeBySearch", -1, QT_TRANSLATE_NOOP("Menu", "Complete by Search"), "solveMenu", false},
      {"showTwoSolutions", -1, QT_TRANSLATE_NOOP("Menu", "Show Two Solutions"), "solveMenu", false},
      {"dash13", -1, "-", "solveMenu", false},
      {"cancelSolve", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "solveMenu", false},
      {"horizontalSignMenu", -1, "rightclickA", "", true},
      {"horizontalSign", 0, QT_TRANSLATE_NOOP("Menu", "Clear"), "horizontalSignMenu", false},
      {"horizontalSign", 1, ">", "horizontalSignMenu", false},
      {"horizontalSign", 2, "<", "horizontalSignMenu", false},
      {"horizontalSign", 3, "-", "horizontalSignMenu", false},
      {"horizontalSign", 4, QT_TRANSLATE_NOOP("Menu", "Cancel"), "horizontalSignMenu", false},
      {"verticalSignMenu", -1, "rightclickB", "", true},
      {"verticalSign", 0, QT_TRANSLATE_NOOP("Menu", "Clear"), "verticalSignMenu", false},
      {"verticalSign", 1, "^", "verticalSignMenu", false},
      {"verticalSign", 2, "v", "verticalSignMenu", false},
      {"verticalSign", 3, "-", "verticalSignMenu", false},
      {"verticalSign", 4, QT_TRANSLATE_NOOP("Menu", "Cancel"), "verticalSignMenu", false},
      {"numberMenu", -1, "rightclick", "", true},
      {"numberEntry", 0, QT_TRANSLATE_NOOP("Menu", "Clear"), "numberMenu", false},
      {"numberEntry", 1, "1", "numberMenu", false},
      {"numberEntry", 2, "2", "numberMenu", false},
      {"numberEntry", 3, "3", "numberMenu", false},
      {"numberEntry", 4, "4", "numberMenu", false},
      {"numberEntry", 5, "5", "numberMenu", false},
      {"numberEntry", 6, "6", "numberMenu", false},
      {"numberEntry", 7, "7", "numberMenu", false},
      {"numberEntry", 8, "8", "numberMenu", false},
      {"numberEntry", 9, "9", "numberMenu", false},
      {"numberEntry", 10, "-", "numberMenu", false},
      {"numberEntry", 11, QT_TRANSLATE_NOOP("Menu", "Hint"), "numberMenu", false},
      {"numberEntry", 12, "-", "numberMenu", false},
      {"numberEntry", 13, QT_TRANSLATE_NOOP("Menu", "Cancel"), "numberMenu", false},
      {"printMenu", -1, QT_TRANSLATE_NOOP("Menu", "Print"), "", false},
      {"printCurrent", -1, QT_TRANSLATE_NOOP("Menu", "Current Puzzle"), "printMenu", false},
      {"printFromFile", -1, QT_TRANSLATE_NOOP("Menu", "Puzzles from File"), "printMenu", false},
      {"dash2", -1, "-", "printMenu", false},
      {"cancelPrint", -1, QT_TRANSLATE_NOOP("Menu", "Cancel"), "printMenu", false},
      {"viewMenu", -1, QT_TRANSLATE_NOOP("Menu", "View"), "", false},
      {"fullScreen", -1, QT_TRANSLATE_NOOP("Menu", "Full Screen"), "viewMenu", false},
      {"zoomIn", -1, QT_TRANSLATE_NOOP("Menu", "Zoom In"), "viewMenu", false},
      {"zoomOut", -1, QT_TRANSLATE_NOOP("Menu", "Zoom Out"), "viewMenu", false},
      {"zoomReset", -1, QT_TRANSLATE_NOOP("Menu", "Normal Size"), "viewMenu", false},
  };
  return table;
}

// Rows that share a name are told apart by their index: "newGrid" with 3 gives "newGrid(3)", while
// "undo" with -1 stays "undo". BindCommands spells out the same form by hand, so a change here
// must be made there as well.
std::string MenuKey(const MenuEntry& item) {
  std::string key = item.name;
  // Zero is a real index, as in "numberEntry(0)" for Clear; only negative values mean none.
  if (item.index >= 0) key += "(" + std::to_string(item.index) + ")";
  return key;
}

// Pairs a menu key with one or more key sequences in Qt's text form, where the last part is the
// key itself: "Ctrl++" is Ctrl with plus and "Ctrl+-" is Ctrl with minus.
const std::vector<MenuShortcut>& MenuShortcuts() {
  // Zoom In also answers to "Ctrl+=" because many keyboards have plus on the shifted equals key,
  // and the plain press then arrives as equals.
  static const std::vector<MenuShortcut> keys = {
      {"load", {"Ctrl+O"}}, {"exit", {"Ctrl+Q"}},  {"help", {"F1"}},
      {"undo", {"Ctrl+Z"}}, {"pause", {"Pause"}}, {"redo", {"Ctrl+Shift+Z", "Ctrl+Y"}},
      {"fullScreen", {"F11"}}, {"zoomIn", {"Ctrl++", "Ctrl+="}}, {"zoomOut", {"Ctrl+-"}}, {"zoomReset", {"Ctrl+0"}},
  };
  return keys;
}

// Puts "&" before the letter that Qt is to underline and adds that letter to taken, which the
// caller keeps for each menu. Earlier rows choose first. In the English Edit menu "Clear Grid"
// takes c, "Clear Constraints" falls back to l, "Clear Numbers" takes n and "Clear All Marks"
// takes a; with e gone to "Edit Puzzle", "Cancel" has no letter left and stays unmarked.
std::string WithMnemonic(const std::string& caption, std::string& taken) {
  auto free = [&](char ch) {
    // The case is ignored, as taken holds lower-case letters only. The casts are needed because a
    // char above ASCII may be negative, which isalnum and tolower do not accept.
    return std::isalnum(static_cast<unsigned char>(ch)) &&
           taken.find(static_cast<char>(std::tolower(static_cast<unsigned char>(ch)))) == std::string::npos;
  };
  // The first letter of a word where one is free, else any free letter or digit.
  std::size_t at = std::string::npos;
  // A word starts at the front or after a space, so a letter behind a bracket does not count. In
  // the Solve menu "Auto (no pause)" has a, so "Auto (with pause)" passes over the w and gets
  // "Auto (with &pause)". The test for i == 0 comes first to keep caption[i - 1] within the
  // string.
  for (std::size_t i = 0; i < caption.size() && at == std::string::npos; ++i)
    if ((i == 0 || caption[i - 1] == ' ') && free(caption[i])) at = i;
  // Does nothing if the first loop found a place, since at is then set.
  for (std::size_t i = 0; i < caption.size() && at == std::string::npos; ++i)
    if (free(caption[i])) at = i;
  // Also the way out for "-" and for an empty caption, which hold no letter or digit; taken is
  // left as it was.
  if (at == std::string::npos) return caption;
  taken += static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at])));
  // With at 1, "Print" splits into "P" and "rint" and comes back as "P&rint".
  return caption.substr(0, at) + "&" + caption.substr(at);
}

// Takes the full key, index included, so one item of a numbered group can be named without the
// others. BuildMenus disables the item when this is true.
bool MenuItemLater(const std::string& key) {
  static const std::set<std::string> later = {};
  // The set is empty, so the answer is false for every key and BuildMenus greys nothing.
  return later.count(key) > 0;
}

}  // namespace melnoka::ui
