// Small boards for the solver tests: cells addressed by puzzle row and column (1-based), signs
// between neighbours, and a player that records every step of a paused solve.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/board.h"
#include "core/program_state.h"
#include "solver/commands.h"
#include "solver/demonstration.h"
#include "support/board_text.h"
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
  // What a number cell holds as one text; a text put on it is the solver's digits (a
  // character other than a digit the file's own).
  struct Text {
    ProgramState& s;
    int i;
    operator std::string() const { return TextAt(s, i); }
    Text& operator=(const std::string& t) {
      if (!t.empty() && t.find_first_not_of("123456789") != std::string::npos) {
        Emptied(s, i).foreign = t[0];
      } else {
        Emptied(s, i);
        PutSolvers(s, i, t);
      }
      return *this;
    }
    friend bool operator==(const Text& a, std::string_view b) { return TextAt(a.s, a.i) == b; }
    friend std::ostream& operator<<(std::ostream& o, const Text& a) { return o << TextAt(a.s, a.i); }
  };
  Text text(int row, int col) { return Text{s, At(s, row, col)}; }
  // The texts of one puzzle row, joined by "|".
  std::string row(int r) {
    std::string out;
    for (int c = 1; c <= s.GridSize; ++c) out += (c > 1 ? "|" : "") + std::string(text(r, c));
    return out;
  }
  void setRow(int r, const std::vector<std::string>& texts) {
    for (int c = 1; c <= static_cast<int>(texts.size()); ++c) text(r, c) = texts[c - 1];
  }
  void setCol(int c, const std::vector<std::string>& texts) {
    for (int r = 1; r <= static_cast<int>(texts.size()); ++r) text(r, c) = texts[r - 1];
  }
  // A given, as the reader stores it.
  void given(int row, int col, int digit) { PutGiven(s, At(s, row, col), digit); }
  void sign(int i, const std::string& sign) { PutSign(s, i, sign); }
};

using Grid = std::vector<std::vector<int>>;
inline const Grid kSolution3 = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};

// Every true sign of a solution, on model and labels, as a puzzle without givens.
inline void AllTrueSigns(Board& b, const Grid& g) {
  const int n = static_cast<int>(g.size());
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      if (c < n) b.sign(RightOf(b.s, r, c), g[r - 1][c - 1] < g[r - 1][c] ? "<" : ">");
      if (r < n) b.sign(Below(b.s, r, c), g[r - 1][c - 1] < g[r][c - 1] ? "^" : "v");
    }
}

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
        if (s.Highlights[static_cast<std::size_t>(i)] == Highlight::StepTarget) target = i;
      targets.push_back(target);
      EXPECT_EQ(target, demonstration.ShownTarget(s));
      if (during) during(k);
      demonstration.Next(s);
    }
  }
};

}  // namespace melnoka::testing
