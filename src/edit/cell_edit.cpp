#include "edit/cell_edit.h"


#include "core/board.h"
#include "core/colours.h"
#include "core/play.h"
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

// While the puzzle is edited a digit entered becomes a given (and a candidate list the number
// its digits form); while it is played the text is the player's and the puzzle stays as posed.
void ApplyToNumberCell(ProgramState& s, int i, const std::string& text) {
  RecordUndo(s, i);
  ShowCell(s, i, text);
  if (Trim(text).empty()) s.Cell[i].Caption.clear();
  s.CellText[i] = text;
  if (s.EditingPuzzle) {
    s.GivenValue[i] = RoundWhole(Val(text));
    s.PlayerText[i].clear();
  } else {
    s.PlayerText[i] = Trim(text);
  }
  // The entry went in: what the status line said of an earlier one is over.
  s.StatusLine.clear();
  s.ConflictMarks.clear();
  NoteSolved(s);
}

void ApplyToSignCell(ProgramState& s, int i, const std::string& text) {
  RecordUndo(s, i);
  s.Cell[i].Caption = text;
  s.CellText[i] = text;
}

void SignMenu(ProgramState& s, int item, int kind, const char* first, const char* second) {
  const int i = MenuCell(s);
  if (i < 0 || s.CellKind[i] != kind) return;
  if (item < 0 || item > 2) return;
  if (RefuseLockedCell(s, i)) return;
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
  if (RefuseLockedCell(s, i)) return;
  // An edit acts on the puzzle, never on the solution laid over it.
  EndSolutionView(s);
  if (item == 0) {
    ApplyToNumberCell(s, i, "");
  } else if (item >= 1 && item <= 9) {
    if (item > s.GridSize) return;  // the item is not offered on this board
    const std::string digit(1, static_cast<char>('0' + item));
    if (AllowedDigits(s, i).find(digit) == std::string::npos) {
      s.StatusLine = "Invalid entry";
      s.ConflictMarks = ConflictsOf(s, i, item);
      return;
    }
    ApplyToNumberCell(s, i, digit);
  } else if (item == 11) {
    std::string hint;
    if (!Hint(s, i, hint)) return;
    ApplyToNumberCell(s, i, hint);
  }
}

void TogglePencilMark(ProgramState& s, int i, int digit) {
  if (i < 0 || i > s.LastCell || s.CellKind[i] != 1 || digit < 1 || digit > s.GridSize) return;
  if (RefuseLockedCell(s, i)) return;
  EndSolutionView(s);
  const std::string before = Trim(PlainCaption(s.Cell[i]));
  const char d = static_cast<char>('0' + digit);
  std::string marks;
  for (char c = '1'; c <= '0' + s.GridSize; ++c) {
    const bool had = before.find(c) != std::string::npos;
    if (c == d ? !had : had) marks.push_back(c);
  }
  ApplyToNumberCell(s, i, marks);
  // Marks are never a given, not even while the puzzle is edited.
  if (marks.size() >= 2) s.GivenValue[i] = 0;
}

void OnHorizontalSignMenu(ProgramState& s, int item) { SignMenu(s, item, 2, ">", "<"); }
void OnVerticalSignMenu(ProgramState& s, int item) { SignMenu(s, item, 3, "^", "v"); }

void ClearNumbers(ProgramState& s) {
  if (!s.port().AskYesNo("Clear All Numbers?")) return;
  // The command clears the puzzle, not the solution laid over it.
  EndSolutionView(s);
  // The player's own numbers and marks stay: only what the solver filled in goes.
  for (int i = 0; i <= s.LastCell; ++i) {
    if (s.CellKind[i] == 1 && s.GivenValue[i] == 0) {
      s.CellText[i] = s.PlayerText[i];
      s.Cell[i].Caption.clear();
      ShowCell(s, i, s.PlayerText[i]);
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
  StartEditing(s);
  ApplyCellColours(s);
  s.StatusLine.clear();
}

void NewGrid(ProgramState& s, int item) {
  if (item < 0 || item > 6) return;
  if (!MayReplaceBoard(s)) return;
  EndSolutionView(s);
  s.GridSize = item + 3;
  BuildBoard(s);
  StartEditing(s);
  // The edits recorded so far were made on the board that is gone.
  ClearUndoList(s);
  s.PuzInfo = {DecimalText(s.GridSize), "0", "0"};
  s.port().DoEvents();
}

}  // namespace melnoka
