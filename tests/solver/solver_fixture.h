// Small boards for the solver tests: cells addressed by puzzle row and column (1-based), signs
// between neighbours, and a player that records every step of a paused solve.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/board.h"
#include "core/program_state.h"
#include "solver/commands.h"
#include "solver/demonstration.h"
#include "support/scripted_port.h"

namespace melnoka::testing {

inline int At(const ProgramState& s, int row, int col) { return s.CellIndex[2 * row - 1][2 * col - 1]; }
// The sign position right of (row, col) and the one below it.
inline int RightOf(const ProgramState& s, int row, int col) { return s.CellIndex[2 * row - 1][2 * col]; }
inline int Below(const ProgramState& s, int row, int col) { return s.CellIndex[2 * row][2 * col - 1]; }

struct Board {
  ProgramState s;
  ScriptedPort port;
  explicit Board(int n) {
    s.GridSize = n;
    BuildBoard(s);
    s.Port = &port;
  }
  Board(const Board&) = delete;
  std::string& text(int row, int col) { return s.CellText[At(s, row, col)]; }
  // The texts of one puzzle row, joined by "|".
  std::string row(int r) {
    std::string out;
    for (int c = 1; c <= s.GridSize; ++c) out += (c > 1 ? "|" : "") + text(r, c);
    return out;
  }
  void setRow(int r, const std::vector<std::string>& texts) {
    for (int c = 1; c <= static_cast<int>(texts.size()); ++c) text(r, c) = texts[c - 1];
  }
  void setCol(int c, const std::vector<std::string>& texts) {
    for (int r = 1; r <= static_cast<int>(texts.size()); ++r) text(r, c) = texts[r - 1];
  }
  // A given: model, label and given value, as the reader stores it.
  void given(int row, int col, int digit) {
    const int i = At(s, row, col);
    s.CellText[i] = std::to_string(digit);
    s.Cell[i].Caption = s.CellText[i];
    s.GivenValue[i] = digit;
  }
  void sign(int i, const std::string& sign) {
    s.CellText[i] = sign;
    s.Cell[i].Caption = sign;
  }
};

// Plays "Auto (with pause)" as the space bar does: the start signal, then every step. The
// status line and the highlighted target of each step are recorded while it is shown; during,
// when given, runs then too (with the step's number from 1) and may act on the board.
struct StepLog {
  std::vector<std::string> texts;
  std::vector<int> targets;
  Demonstration demonstration;
  void play(ProgramState& s, const std::function<void(int)>& during = nullptr) {
    demonstration.Start(s);
    demonstration.Next(s);
    for (int k = 1; demonstration.Shown(); ++k) {
      EXPECT_TRUE(demonstration.TimerWanted());
      const auto* port = dynamic_cast<const ScriptedPort*>(s.Port);
      ASSERT_NE(port, nullptr);
      texts.push_back(port->status);
      int target = -1;
      for (int i = 0; i <= s.LastCell; ++i)
        if (s.Cell[i].BackColor == s.StepCellColour) target = i;
      targets.push_back(target);
      EXPECT_EQ(target, demonstration.ShownTarget(s));
      if (during) during(k);
      demonstration.Next(s);
    }
  }
};

}  // namespace melnoka::testing
