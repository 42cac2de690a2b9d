// Creation steered to a difficulty: every puzzle made has the difficulty asked for, and a size
// where it cannot occur is refused or never drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/board.h"
#include "creator/batch.h"
#include "creator/generator.h"
#include "solver/difficulty.h"

namespace melnoka {
namespace {

TEST(CreateByDifficulty, EveryPuzzleHasTheDifficultyAskedFor) {
  auto s = std::make_unique<ProgramState>();
  SetStartupValues(*s);
  for (int n = 3; n <= 9; ++n) {
    for (int k = 0; k < 4; ++k) {
      const Difficulty want = static_cast<Difficulty>(k);
      if (!DifficultyOccurs(n, want)) continue;
      s->GridSize = n;
      BuildBoard(*s);
      s->Rng.Seed(static_cast<std::uint64_t>(100 * n + k));
      // A run of attempts may find none on the small sizes (the batch run tries again).
      int made = -1;
      for (int run = 0; run < 20 && made != 99; ++run) {
        s->ClueMode = kClueModeRandom;
        s->Level = 1;
        made = CreatePuzzle(*s, nullptr, want);
      }
      ASSERT_EQ(made, 99) << n << " " << DifficultyName(want);
      const Rating r = RatePuzzle(BoardPuzzle(*s), GridView::AsPosed);
      EXPECT_EQ(r.solutions.count, 1) << n << " " << DifficultyName(want);
      EXPECT_EQ(r.difficulty, want) << n << " " << DifficultyName(want);
    }
  }
}

TEST(CreateByDifficulty, SizesWhereADifficultyCannotOccur) {
  for (int n = 3; n <= 9; ++n) {
    EXPECT_TRUE(DifficultyOccurs(n, Difficulty::Gentle));
    EXPECT_TRUE(DifficultyOccurs(n, Difficulty::Moderate));
    EXPECT_EQ(DifficultyOccurs(n, Difficulty::Tough), n >= 4) << n;
    EXPECT_EQ(DifficultyOccurs(n, Difficulty::Fiendish), n >= 5) << n;
    EXPECT_FALSE(DifficultyOccurs(n, Difficulty::Beyond));
  }
  CreationSettings st;
  st.SizeChoice = "04";
  st.DifficultyChoice = "fiendish";
  CreationChoice choice;
  EXPECT_EQ(ValidateCreation(st, choice), "A puzzle of grid size 4 cannot be Fiendish");
  st.SizeChoice = "03";
  st.DifficultyChoice = "Tough";
  EXPECT_EQ(ValidateCreation(st, choice), "A puzzle of grid size 3 cannot be Tough");
  st.DifficultyChoice = "Beyond";
  EXPECT_EQ(ValidateCreation(st, choice), "Unknown difficulty Beyond");
  st.DifficultyChoice = "Moderate";
  EXPECT_EQ(ValidateCreation(st, choice), "");
  ASSERT_TRUE(choice.difficulty.has_value());
  EXPECT_EQ(*choice.difficulty, Difficulty::Moderate);
  st.DifficultyChoice = "Any";
  EXPECT_EQ(ValidateCreation(st, choice), "");
  EXPECT_FALSE(choice.difficulty.has_value());

  // A random size is drawn again until the difficulty can occur on it.
  st.SizeChoice = "Random";
  st.DifficultyChoice = "Fiendish";
  ASSERT_EQ(ValidateCreation(st, choice), "");
  auto s = std::make_unique<ProgramState>();
  SetStartupValues(*s);
  s->Rng.Seed(7);
  BatchControl control;
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(MakeBatchPuzzle(*s, choice, k, 4, "", control));
    EXPECT_GE(s->GridSize, 5);
  }
}

}  // namespace
}  // namespace melnoka
