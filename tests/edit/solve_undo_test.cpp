#include <gtest/gtest.h>

#include <functional>

#include "core/board.h"
#include "edit/undo.h"
#include "solver/commands.h"
#include "solver/solver_fixture.h"
#include "support/board_text.h"

namespace melnoka {
namespace {

using testing::AllTrueSigns;
using testing::At;
using testing::Board;
using testing::kSolution3;
using testing::StepLog;

// A solve of the whole board, at once or paced, is one step for Undo: one Undo gives back the
// board as it was (the player's number and marks too), one Redo the solved board.
TEST(AutoSolve, OneUndoStepForEitherSolve) {
  const std::function<void(Board&)> ways[] = {
      [](Board& b) { SolveAtOnce(b.s); },
      [](Board& b) {
        StepLog log;
        log.play(b.s);
        EXPECT_FALSE(log.texts.empty());
      },
  };
  for (const auto& solve : ways) {
    Board b(3);
    AllTrueSigns(b, kSolution3);
    auto play = [&b](int r, int c, const std::string& text) {
      Place& p = testing::Emptied(b.s, At(b.s, r, c));
      if (text.size() == 1) {
        p.entry = static_cast<std::uint8_t>(text[0] - '0');
        p.entryBy = Whose::Player;
      } else {
        p.marks = DigitSet::FromText(text);
      }
    };
    play(1, 1, "1");
    play(2, 2, "13");
    b.s.Edits.undo.push_back({});  // an earlier step, which stays
    b.s.Edits.redo.push_back({});
    const Puzzle before = b.s.Board;
    solve(b);
    EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Done"}));
    const Puzzle solved = b.s.Board;
    EXPECT_EQ(b.row(2), "2|3|1");
    ASSERT_EQ(b.s.Edits.undo.size(), 2u);
    EXPECT_TRUE(b.s.Edits.redo.empty());
    EXPECT_EQ(b.s.Edits.undo.back().size(), 8u);  // every cell but the player's right 1

    UndoLastEdit(b.s);
    EXPECT_EQ(b.s.Board.places, before.places);
    EXPECT_EQ(testing::CaptionAt(b.s, At(b.s, 2, 2)), "13");
    EXPECT_EQ(b.s.Edits.undo.size(), 1u);
    RedoEdit(b.s);
    EXPECT_EQ(b.s.Board.places, solved.places);
    EXPECT_EQ(testing::CaptionAt(b.s, At(b.s, 2, 2)), "3");
    EXPECT_EQ(b.s.Edits.undo.size(), 2u);
  }
}

}  // namespace
}  // namespace melnoka
