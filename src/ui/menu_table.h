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

// Items whose commands come with later work: present, but disabled.
bool MenuItemLater(const std::string& key);

}  // namespace melnoka::ui
