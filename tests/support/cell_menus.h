// The items of the cells' context menus as the window maps them onto the typed commands, for
// tests that go through the menus: Clear, the digits and Hint; Clear and the two signs.
#pragma once

#include "core/program_state.h"
#include "edit/cell_edit.h"

namespace melnoka {

inline int& OpenMenuCell() {
  static int cell = -1;
  return cell;
}

// A right click on place i: the menu it opens, remembered for the items below.
inline CellMenu OpenCellMenu(const ProgramState& s, int i) {
  OpenMenuCell() = i;
  return CellMenuFor(s, i);
}

inline void OnNumberMenu(ProgramState& s, int item) {
  const CellId c(OpenMenuCell());
  if (CellMenuFor(s, c.value()) != CellMenu::Number) return;
  if (item == 0) ClearCell(s, c);
  if (item >= 1 && item <= 9) EnterDigit(s, c, item);
  if (item == 11) HintCell(s, c);
}

inline void SignItem(ProgramState& s, CellMenu menu, int item, Sign first, Sign second) {
  const CellId c(OpenMenuCell());
  if (CellMenuFor(s, c.value()) != menu) return;
  if (item == 0) ClearCell(s, c);
  if (item == 1) SetSign(s, c, first);
  if (item == 2) SetSign(s, c, second);
}
inline void OnHorizontalSignMenu(ProgramState& s, int item) {
  SignItem(s, CellMenu::Horizontal, item, Sign::Greater, Sign::Less);
}
inline void OnVerticalSignMenu(ProgramState& s, int item) { SignItem(s, CellMenu::Vertical, item, Sign::Up, Sign::Down); }

}  // namespace melnoka
