#include "edit/cell_edit.h"

#include <cstdio>

#include "core/board.h"
#include "core/colours.h"
#include "core/text_value.h"
#include "solver/candidates.h"
#include "solver/commands.h"

namespace melnoka {

namespace {

// The cell the open context menu acts on, or -1 when the tag names no board position.
int MenuCell(const ProgramState& s) {
  const int i = ValWhole(s.MenuCell);
  if (i < 0 || i > s.LastCell) return -1;
  return i;
}

// Records the cell as it is before an edit.
void PushUndo(ProgramState& s, int i) {
  s.UndoList.push_front(UndoEntry(i, s.Cell[i].Caption));
  s.UndoCells.push_front({s.GivenValue[i], s.Cell[i].FontBold, s.Cell[i].FontSize});
}

void ApplyToNumberCell(ProgramState& s, int i, const std::string& text) {
  PushUndo(s, i);
  ShowCell(s, i, text);
  if (Trim(text).empty()) s.Cell[i].Caption.clear();
  s.CellText[i] = text;
  s.GivenValue[i] = RoundWhole(Val(text));
}

void ApplyToSignCell(ProgramState& s, int i, const std::string& text) {
  PushUndo(s, i);
  s.Cell[i].Caption = text;
  s.CellText[i] = text;
}

void SignMenu(ProgramState& s, int item, int kind, const char* first, const char* second) {
  const int i = MenuCell(s);
  if (i < 0 || s.CellKind[i] != kind) return;
  if (item < 0 || item > 2) return;
  // An edit acts on the puzzle, never on the solution laid over it.
  EndSolutionView(s);
  if (item == 0) {
    ApplyToSignCell(s, i, "");
    return;
  }
  if (item != 1 && item != 2) return;
  const std::string sign = item == 1 ? first : second;
  if (CheckSignPlacement(s, i, sign) != 0) return;
  ApplyToSignCell(s, i, sign);
}

}  // namespace

std::string UndoEntry(int index, const std::string& shownText) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", index);
  return digits + shownText;
}

CellMenu CellMenuFor(ProgramState& s, int index) {
  if (index < 0 || index > s.LastCell) return CellMenu::None;
  s.MenuCell = WithBlank(index);
  switch (s.CellKind[index]) {
    case 1: return CellMenu::Number;
    case 2: return CellMenu::Horizontal;
    case 3: return CellMenu::Vertical;
    default: return CellMenu::None;
  }
}

void DescribeCell(ProgramState& s, int index) {
  if (s.PausedSolveRunning) return;
  if (index < 0 || index > s.LastCell || s.CellKind[index] != 1 || s.Cell[index].Caption.empty()) {
    s.StatusLine.clear();
    return;
  }
  s.StatusLine = "Row=" + WithBlank((s.CellRow[index] + 1) / 2) + ", Col=" + WithBlank((s.CellCol[index] + 1) / 2) +
         ", Candidates= " + s.Cell[index].Caption;
}

void OnNumberMenu(ProgramState& s, int item) {
  const int i = MenuCell(s);
  if (i < 0 || s.CellKind[i] != 1) return;
  if (item != 0 && item != 11 && (item < 1 || item > s.GridSize)) return;
  // An edit acts on the puzzle, never on the solution laid over it.
  EndSolutionView(s);
  if (item == 0) {
    ApplyToNumberCell(s, i, "");
  } else if (item >= 1 && item <= 9) {
    if (item > s.GridSize) return;  // the item is not offered on this board
    const std::string digit(1, static_cast<char>('0' + item));
    if (AllowedDigits(s, i).find(digit) == std::string::npos) {
      s.StatusLine = "Invalid entry";
      return;
    }
    ApplyToNumberCell(s, i, digit);
  } else if (item == 11) {
    std::string hint;
    if (!Hint(s, i, hint)) return;
    ApplyToNumberCell(s, i, hint);
  }
}

void OnHorizontalSignMenu(ProgramState& s, int item) { SignMenu(s, item, 2, ">", "<"); }
void OnVerticalSignMenu(ProgramState& s, int item) { SignMenu(s, item, 3, "^", "v"); }

void ClearNumbers(ProgramState& s) {
  if (!s.port().AskYesNo("Clear All Numbers?")) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] == 1 && s.GivenValue[i] == 0) {
      s.CellText[i].clear();
      s.Cell[i].Caption.clear();
    }
  }
  s.SolutionShown = false;
  s.StatusLine.clear();
}

void ClearConstraints(ProgramState& s) {
  if (!s.port().AskYesNo("Clear All Constraints?")) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] == 2 || s.CellKind[i] == 3) {
      s.CellText[i].clear();
      s.Cell[i].Caption.clear();
    }
  }
  s.SolutionShown = false;
  s.StatusLine.clear();
}

void ClearGrid(ProgramState& s) {
  if (!s.port().AskYesNo("Clear Entire Grid?")) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  for (int i = 0; i <= s.LastCell; ++i) {
    s.CellText[i].clear();
    s.Cell[i].Caption.clear();
    s.GivenValue[i] = 0;
  }
  s.SolutionShown = false;
  ApplyCellColours(s);
  s.StatusLine.clear();
}

void NewGrid(ProgramState& s, int item) {
  if (item < 0 || item > 6) return;
  EndSolutionView(s);
  s.GridSize = item + 3;
  BuildBoard(s);
  // The edits recorded so far were made on the board that is gone.
  ClearUndoList(s);
  s.PuzInfo = {DecimalText(s.GridSize), "0", "0"};
  s.port().DoEvents();
}

}  // namespace melnoka
