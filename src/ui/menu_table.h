// The menu tree of the main window, item by item, in the order the menus show them.
#pragma once

#include <string>
#include <vector>

namespace melnoka::ui {

struct MenuEntry {
  const char* name;     // the item's name, for example "load" or "newGrid"
  int index;            // its element in an item array, or -1
  const char* caption;  // "-" is a separator
  const char* parent;   // "" for the menu bar
  bool hidden;          // a context menu: not shown in the menu bar
};

const std::vector<MenuEntry>& MenuTable();

// "load" or "newGrid(3)": the key a window action is known by.
std::string MenuKey(const MenuEntry& item);

// The keys of a menu item ("Ctrl+O"), the first of them shown in its menu.
struct MenuShortcut {
  std::string key;
  std::vector<const char*> sequences;
};
const std::vector<MenuShortcut>& MenuShortcuts();

// The caption with "&" before the letter that opens it with Alt (or picks it in an open menu):
// the first free initial of a word, else the first free letter or digit; taken collects the
// letters used in one menu. A caption with no free letter stays as it is.
std::string WithMnemonic(const std::string& caption, std::string& taken);

// Items whose commands come with later work: present, but disabled.
bool MenuItemLater(const std::string& key);

}  // namespace melnoka::ui
