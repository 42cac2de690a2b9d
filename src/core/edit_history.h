// Undo and redo: one stack of typed edits, each step the places it changed with what they held
// before and after.
#pragma once

#include <vector>

#include "core/puzzle.h"

namespace melnoka {

struct CellEdit {
  CellId cell;
  Place before, after;
  friend bool operator==(const CellEdit&, const CellEdit&) = default;
};

// One command's changes, taken back and put back together.
using EditStep = std::vector<CellEdit>;

struct EditHistory {
  std::vector<EditStep> undo;  // the newest step last
  std::vector<EditStep> redo;  // what Undo took back, the newest last, until the next change
  // False on a board whose edits nobody takes back (the command-line tool's solves): commands
  // then spare the work of keeping their steps.
  bool kept = true;
  bool empty() const { return undo.empty(); }
  friend bool operator==(const EditHistory&, const EditHistory&) = default;
  void clear() {
    undo.clear();
    redo.clear();
  }
};

}  // namespace melnoka
