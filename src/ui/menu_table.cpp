#include "ui/menu_table.h"

#include <set>

namespace melnoka::ui {

const std::vector<MenuEntry>& MenuTable() {
  static const std::vector<MenuEntry> table = {
      {"mnumelnoka", -1, "Melnoka", "", false},
      {"mnuopts", -1, "Options", "mnumelnoka", false},
      {"mnucolx", -1, "Color Scheme", "mnuopts", false},
      {"mnycellcolor", -1, "Set/Clear Cell Color", "mnuopts", false},
      {"dash5", -1, "-", "mnuopts", false},
      {"mnucan2", -1, "Cancel", "mnuopts", false},
      {"dash3", -1, "-", "mnumelnoka", false},
      {"mnuhelp", -1, "Help", "mnumelnoka", false},
      {"mnuabout", -1, "About", "mnumelnoka", false},
      {"dash8", -1, "-", "mnumelnoka", false},
      {"cmdexit", -1, "Exit", "mnumelnoka", false},
      {"mnumain", -1, "File", "", false},
      {"mnuload", -1, "Load", "mnumain", false},
      {"mnuviewall", -1, "View", "mnumain", false},
      {"dash9", -1, "-", "mnumain", false},
      {"mnusaveas", -1, "Copy", "mnumain", false},
      {"mnubackup", -1, "Backup", "mnumain", false},
      {"mnusortpuz", -1, "Sort", "mnumain", false},
      {"dash6", -1, "-", "mnumain", false},
      {"can3", -1, "Cancel", "mnumain", false},
      {"mnupuzzlex", -1, "Puzzle", "", false},
      {"mnureload", -1, "Reload", "mnupuzzlex", false},
      {"mnuappend", -1, "Append", "mnupuzzlex", false},
      {"mnudelete", -1, "Delete", "mnupuzzlex", false},
      {"dash12", -1, "-", "mnupuzzlex", false},
      {"mnusave", -1, "Save As", "mnupuzzlex", false},
      {"mnusaveassli", -1, "Melnoka File", "mnusave", false},
      {"mnupuzimage", -1, "Bitmap File", "mnusave", false},
      {"mnusavetxt", -1, "Text File", "mnusave", false},
      {"mnusavexls", -1, "XLS File", "mnusave", false},
      {"dash4", -1, "-", "mnupuzzlex", false},
      {"can4", -1, "Cancel", "mnupuzzlex", false},
      {"mnucreatex", -1, "Create", "", false},
      {"mnunewgrid", -1, "New Grid", "mnucreatex", false},
      {"mnunewx", 0, "3x3", "mnunewgrid", false},
      {"mnunewx", 1, "4x4", "mnunewgrid", false},
      {"mnunewx", 2, "5x5", "mnunewgrid", false},
      {"mnunewx", 3, "6x6", "mnunewgrid", false},
      {"mnunewx", 4, "7x7", "mnunewgrid", false},
      {"mnunewx", 5, "8x8", "mnunewgrid", false},
      {"mnunewx", 6, "9x9", "mnunewgrid", false},
      {"mnunewx", 7, "-", "mnunewgrid", false},
      {"mnunewx", 9, "Cancel", "mnunewgrid", false},
      {"mnunewpuzx", -1, "Single Puzzle", "mnucreatex", false},
      {"mnumultipuzx", -1, "Multiple Puzzles", "mnucreatex", false},
      {"dash1", -1, "-", "mnucreatex", false},
      {"can7", -1, "Cancel", "mnucreatex", false},
      {"mnuclearx", -1, "Edit", "", false},
      {"mnuclrgrid", -1, "Clear Grid", "mnuclearx", false},
      {"mnucleargridx", -1, "Clear Constraints", "mnuclearx", false},
      {"mnuclearallnum", -1, "Clear Numbers", "mnuclearx", false},
      {"dash10", -1, "-", "mnuclearx", false},
      {"can1", -1, "Cancel", "mnuclearx", false},
      {"mnusol", -1, "Solve", "", false},
      {"mnuautosol", -1, "Auto (no pause)", "mnusol", false},
      {"mnuautosolpause", -1, "Auto (with pause)", "mnusol", false},
      {"mnuviewsol", -1, "View Solution", "mnusol", false},
      {"mnuverify", -1, "Verify", "mnusol", false},
      {"dash13", -1, "-", "mnusol", false},
      {"can2", -1, "Cancel", "mnusol", false},
      {"mnurightclickA", -1, "rightclickA", "", true},
      {"mnurcA", 0, "Clear", "mnurightclickA", false},
      {"mnurcA", 1, ">", "mnurightclickA", false},
      {"mnurcA", 2, "<", "mnurightclickA", false},
      {"mnurcA", 3, "-", "mnurightclickA", false},
      {"mnurcA", 4, "Cancel", "mnurightclickA", false},
      {"mnurightclickB", -1, "rightclickB", "", true},
      {"mnurcB", 0, "Clear", "mnurightclickB", false},
      {"mnurcB", 1, "^", "mnurightclickB", false},
      {"mnurcB", 2, "v", "mnurightclickB", false},
      {"mnurcB", 3, "-", "mnurightclickB", false},
      {"mnurcB", 4, "Cancel", "mnurightclickB", false},
      {"mnurightclick", -1, "rightclick", "", true},
      {"mnurc", 0, "Clear", "mnurightclick", false},
      {"mnurc", 1, "1", "mnurightclick", false},
      {"mnurc", 2, "2", "mnurightclick", false},
      {"mnurc", 3, "3", "mnurightclick", false},
      {"mnurc", 4, "4", "mnurightclick", false},
      {"mnurc", 5, "5", "mnurightclick", false},
      {"mnurc", 6, "6", "mnurightclick", false},
      {"mnurc", 7, "7", "mnurightclick", false},
      {"mnurc", 8, "8", "mnurightclick", false},
      {"mnurc", 9, "9", "mnurightclick", false},
      {"mnurc", 10, "-", "mnurightclick", false},
      {"mnurc", 11, "Hint", "mnurightclick", false},
      {"mnurc", 12, "-", "mnurightclick", false},
      {"mnurc", 13, "Cancel", "mnurightclick", false},
      {"mnuprint", -1, "Print", "", false},
      {"mnuprintcurrent", -1, "Current Puzzle", "mnuprint", false},
      {"mnuprintfile", -1, "Puzzles from File", "mnuprint", false},
      {"dash2", -1, "-", "mnuprint", false},
      {"mnucan", -1, "Cancel", "mnuprint", false},
  };
  return table;
}

std::string MenuKey(const MenuEntry& item) {
  std::string key = item.name;
  if (item.index >= 0) key += "(" + std::to_string(item.index) + ")";
  return key;
}

bool MenuItemLater(const std::string& key) {
  static const std::set<std::string> later = {};
  return later.count(key) > 0;
}

}  // namespace melnoka::ui
