/*
 * Drives the solver commands on small boards: the board check, the solve in one go, the step by
 * step demonstration, Verify, Hint and the solution view. A test sets up texts, givens and signs,
 * runs a command, then compares the cells with what the scripted port recorded as status and
 * messages. PrepareSolve links many of the tests: it fills open cells with candidate lists and
 * stores the sign relations that CheckBoard and VerifyBoard read later. The demonstration tests
 * pass a callback that acts while a step is on show, which is how they cancel, read a file or
 * press buttons in the middle of a solve.
 */
#include "support/board_text.h"
#include "solver/commands.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/board.h"
#include "puzzlefile/navigation.h"
#include "puzzlefile/reader.h"
#include "solver/board_grid.h"
#include "solver/candidates.h"
#include "solver/driver.h"
#include "solver/solver_fixture.h"

namespace melnoka {
namespace {
using namespace melnoka::testing;

using testing::At;
using testing::Below;
using testing::Board;
using testing::RightOf;
using testing::StepLog;

using testing::AllTrueSigns;
using testing::Grid;
using testing::kSolution3;

// Cells count from 1 and the grid from 0, hence the shift. The loops take their bounds from the
// grid, so the board must have the same size for a complete fill.
void Fill(Board& b, const Grid& g) {
  for (int r = 1; r <= static_cast<int>(g.size()); ++r)
    for (int c = 1; c <= static_cast<int>(g.size()); ++c) b.given(r, c, g[r - 1][c - 1]);
}

// Three results are told apart: 99 for a finished board, 1 for a consistent one that still has
// lists, -1 for an empty cell or a repeated digit. The mixed rows fix the precedence, since -1
// must win even where lists are present too.
TEST(CheckBoard, OrderOfChecks) {
  struct Case {
    const char* what;
    std::vector<std::string> row1, row2, row3;
    int result;
  } cases[] = {
      {"complete", {"1", "2", "3"}, {"2", "3", "1"}, {"3", "1", "2"}, 99},
      {"lists left", {"1", "2", "3"}, {"23", "3", "1"}, {"3", "1", "2"}, 1},
      {"an empty cell before anything else", {"12", "2", "3"}, {"", "3", "1"}, {"3", "1", "2"}, -1},
      {"a duplicate wins over lists", {"1", "1", "23"}, {"23", "3", "12"}, {"3", "2", "1"}, -1},
      {"a duplicate in a column", {"1", "2", "3"}, {"1", "3", "2"}, {"3", "1", "2"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b(3);
    b.setRow(1, c.row1);
    b.setRow(2, c.row2);
    b.setRow(3, c.row3);
    EXPECT_EQ(CheckBoard(b.s), c.result);
  }
}

// A sign is judged only between two single digits. So 2 > 123 and 123 > 3 both give 1, although no
// digit up to 3 could satisfy the second.
TEST(CheckBoard, SignsFromTheLastPreparation) {
  struct Case {
    std::string larger, smaller;
    int result;
  } cases[] = {{"3", "2", 1}, {"2", "3", -1}, {"2", "2", -1}, {"2", "123", 1}, {"123", "3", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.larger + " > " + c.smaller);
    Board b(3);
    b.sign(RightOf(b.s, 1, 1), ">");
    // This has to follow the sign and precede the texts. It stores the relation and fills the
    // other cells with 123; left empty, they would make each case -1. Those lists are also why a
    // good pair yields 1 and not 99.
    PrepareSolve(b.s);
    b.text(1, 1) = c.larger;
    b.text(1, 2) = c.smaller;
    EXPECT_EQ(CheckBoard(b.s), c.result);
  }
}

TEST(AutoSolve, SolvesByTheSignsAlone) {
  Board b(3);
  AllTrueSigns(b, kSolution3);
  b.s.CancelRequested = true;  // a stray Cancel before the command does not stop it
  // Set beforehand so that the check at the end proves the solve itself clears the busy state.
  b.port.busy = true;
  SolveAtOnce(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Done"}));
  EXPECT_EQ(b.port.status, "Solved");
  EXPECT_EQ(b.row(1), "1|2|3");
  EXPECT_EQ(CaptionAt(b.s, At(b.s, 3, 3)), "2");
  EXPECT_TRUE(BoldAt(b.s, At(b.s, 3, 3)));
  EXPECT_FALSE(b.port.busy);
  EXPECT_FALSE(b.s.CancelRequested);
}

// A character from a puzzle file that is no digit 1 to 9 is an open cell for the solver.
TEST(AutoSolve, AForeignCharacterCountsAsAnOpenCell) {
  Board b(3);
  AllTrueSigns(b, kSolution3);
  // The solution has 1 here and 3 in the centre, so both foreign characters must be replaced for
  // the rows below to match.
  b.text(1, 1) = "x";
  b.text(2, 2) = "0";
  SolveAtOnce(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Done"}));
  EXPECT_EQ(b.row(1), "1|2|3");
  EXPECT_EQ(b.row(2), "2|3|1");
}

// A solve that finds no single solution must leave the board as it was: the numbers as well as the
// label in each slot. Only the message and the status tell that it ran.
TEST(AutoSolve, ResultsAndTheRestoredModel) {
  struct Case {
    const char* what;
    std::function<void(Board&)> setUp;
    std::string message;
  } cases[] = {
      {"no signs, no givens", [](Board&) {}, "This puzzle has multiple solutions"},
      {"two equal givens",
       [](Board& b) {
         // Columns 1 and 3 of the same row both get a 2, a clash that exists before any solving.
         b.given(1, 1, 2);
         b.given(1, 3, 2);
       },
       "This is not a valid puzzle"},
      {"a candidate list from a hint stays",
       [](Board& b) {
         b.text(2, 2) = "12";
       },
       "This puzzle has multiple solutions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b(4);
    c.setUp(b);
    const std::string before = SaveNumbers(b.s);
    // Labels are compared apart from the numbers because SaveNumbers covers number cells only,
    // while these slots include the signs.
    std::array<std::string, kCellSlots> labels;
    for (int i = 0; i < kCellSlots; ++i) labels[i] = CaptionAt(b.s, i);
    SolveAtOnce(b.s);
    EXPECT_EQ(b.port.messages, (std::vector<std::string>{c.message}));
    EXPECT_EQ(SaveNumbers(b.s), before);
    for (int i = 0; i < kCellSlots; ++i) EXPECT_EQ(CaptionAt(b.s, i), labels[i]);
    // No closing status is written on these paths, so the text from the start of the solve
    // remains.
    EXPECT_EQ(b.port.status, "Solving...");
  }
}

TEST(AutoSolve, CompleteGridIsSolvedAlready) {
  Board b(3);
  Fill(b, kSolution3);
  const std::string before = SaveNumbers(b.s);
  // Raised by hand to show that the early exit for a full grid also resets the flag.
  b.s.PausedSolveRunning = true;
  SolveAtOnce(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Solved already?"}));
  EXPECT_EQ(SaveNumbers(b.s), before);
  EXPECT_FALSE(b.s.PausedSolveRunning);
}

// With no demonstration under way, cancelling only raises the flag and writes no status.
// SolveAtOnce lowers a flag left over like this, as the first AutoSolve test shows.
TEST(CancelButton, OutsideAPausedSolve) {
  Board b(3);
  CancelRun(b.s);
  EXPECT_TRUE(b.s.CancelRequested);
  EXPECT_TRUE(b.port.statuses.empty());
}

TEST(PausedSolve, DemonstratesEveryStep) {
  Board b(3);
  AllTrueSigns(b, kSolution3);
  // Start does not keep a pause this short: it becomes 4000 ms, which the status line reports as 4
  // secs.
  b.s.PauseIntervalMs = 10;
  StepLog log;
  log.demonstration.Start(b.s);
  EXPECT_EQ(b.port.status, "Press SpaceBar to continue, Pause Interval: |<Min, >|Max, <larger, >smaller, ?4 secs");
  EXPECT_EQ(b.s.PauseIntervalMs, 4000);
  EXPECT_TRUE(b.s.PausedSolveRunning);
  EXPECT_FALSE(log.demonstration.TimerWanted());  // the start waits for the user
  log.play(b.s);
  EXPECT_FALSE(log.demonstration.Running());
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Done"}));
  EXPECT_EQ(b.row(2), "2|3|1");
  EXPECT_FALSE(b.s.PausedSolveRunning);
  // An assertion that stops the test, because the lines below index into the recorded steps.
  ASSERT_GE(log.texts.size(), 3u);
  // The first pass: no singles yet, so the signs come first, from the top left relation.
  EXPECT_EQ(log.texts[0], "N1>N2, discard 3 from N2, new candidate: 12");
  // The step's target is the smaller cell, N2. The solution has 1 at the top left, less than its
  // neighbours; the larger cell can be at most 3, so 3 leaves 123 and 12 remains.
  EXPECT_EQ(log.targets[0], At(b.s, 1, 1));
  for (std::size_t k = 0; k < log.texts.size(); ++k) EXPECT_NE(log.targets[k], -1) << log.texts[k];
  for (int i = 0; i <= b.s.LastCell; ++i)
    EXPECT_EQ(b.s.Highlights[static_cast<std::size_t>(i)], Highlight::None);
}

// While a step is shown its line and partner are highlighted; the next signal takes the
// highlights away and shows the new candidates on the target.
TEST(PausedSolve, AStepHighlightsThenShowsItsText) {
  Board b(4);
  b.setRow(1, {"", "3"});
  b.given(1, 2, 3);
  StepLog log;
  std::vector<Highlight> seen;
  // Captures the board by reference, so each call reads the highlight as it is at that moment,
  // during the step or after the solve.
  auto mark = [&b](int i) { return b.s.Highlights[static_cast<std::size_t>(i)]; };
  // Steps count from 1. Five marks are taken during the first one: the four cells of row 1, then
  // the cell below the target as one outside the line.
  log.play(b.s, [&](int k) {
    if (k != 1) return;
    for (int c = 1; c <= 4; ++c) seen.push_back(mark(At(b.s, 1, c)));
    seen.push_back(mark(At(b.s, 2, 1)));
  });
  ASSERT_EQ(seen.size(), 5u);
  // The given 3 goes from the full list 1234, which leaves 124 for the first cell.
  EXPECT_EQ(log.texts[0], "Remove single values 3 from row 1, new candidate: 124");
  EXPECT_EQ(seen[0], Highlight::StepTarget);
  EXPECT_EQ(seen[1], Highlight::StepLine);
  EXPECT_EQ(seen[3], Highlight::StepLine);
  EXPECT_EQ(seen[4], Highlight::None);  // outside the row
  EXPECT_EQ(mark(At(b.s, 1, 1)), Highlight::None);
}

TEST(PausedSolve, FailedSolveRestoresTheBoard) {
  Board b(4);
  b.given(1, 1, 1);
  StepLog log;
  log.play(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"This puzzle has multiple solutions"}));
  EXPECT_EQ(b.text(1, 2), "");
  EXPECT_EQ(b.text(1, 1), "1");
  EXPECT_EQ(CaptionAt(b.s, At(b.s, 1, 2)), "");  // the board shows what it holds again
  EXPECT_EQ(CaptionAt(b.s, At(b.s, 4, 4)), "");
  // The single given accounts for the six steps: 1 is taken from the three other cells of its row
  // and the three of its column, after which nothing more follows.
  EXPECT_EQ(log.texts.size(), 6u);
}

TEST(PausedSolve, CancelDuringAStep) {
  Board b(4);
  b.given(1, 1, 1);
  b.s.CellColourOn = kCellColourOn;
  // A colour that is easy to recognise, so the check on NumberCellColour shows that cancelling
  // took it from this scheme entry.
  b.s.SchemeColours[5] = RGB(1, 2, 3);
  b.s.SolutionShown = true;
  StepLog log;
  log.play(b.s, [&](int k) {
    // Cancel arrives from inside the callback, while the second step is still on show. The play
    // loop must then stop by itself without a third step.
    if (k == 2) log.demonstration.Cancel(b.s);
  });
  EXPECT_EQ(log.texts.size(), 2u);  // nothing more is shown
  EXPECT_FALSE(log.demonstration.Running());
  EXPECT_TRUE(b.port.messages.empty());
  EXPECT_EQ(b.port.status, "Interactive solve Cancelled");
  EXPECT_FALSE(b.s.PausedSolveRunning);
  EXPECT_FALSE(log.demonstration.TimerWanted());
  EXPECT_FALSE(b.s.SolutionShown);
  EXPECT_EQ(b.s.NumberCellColour, RGB(1, 2, 3));
  for (int i = 0; i <= b.s.LastCell; ++i) {
    if (!IsNumberCell(b.s, i)) continue;
    EXPECT_EQ(b.s.Highlights[static_cast<std::size_t>(i)], Highlight::None);
    // The given is skipped because it keeps its 1; the other number cells must lose both their
    // candidate lists and their labels.
    if (i == At(b.s, 1, 1)) continue;
    EXPECT_EQ(TextAt(b.s, i), "") << i;
    EXPECT_EQ(CaptionAt(b.s, i), "") << i;
  }
  EXPECT_EQ(b.text(1, 1), "1");

  // The next solve runs as usual.
  SolveAtOnce(b.s);
  // An exact match on one message also confirms that the cancelled demonstration added none of its
  // own.
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"This puzzle has multiple solutions"}));
}

TEST(PausedSolve, CancelBeforeTheFirstStep) {
  Board b(3);
  AllTrueSigns(b, kSolution3);
  Demonstration demonstration;
  demonstration.Start(b.s);
  demonstration.Cancel(b.s);
  EXPECT_FALSE(demonstration.Running());
  // Next must tolerate a demonstration that has ended, for instance when a timer signal comes in
  // after Cancel.
  demonstration.Next(b.s);  // a signal after the end does nothing
  EXPECT_TRUE(b.port.messages.empty());
  EXPECT_EQ(b.port.status, "Interactive solve Cancelled");
  EXPECT_EQ(CaptionAt(b.s, At(b.s, 1, 1)), "");
}

// A puzzle read while a step is shown (the number box takes Enter during a demonstration) ends
// the solve: the new puzzle stays as read, and no restore or result box follows.
TEST(PausedSolve, APuzzleReadDuringAStepEndsTheSolve) {
  const auto file = std::filesystem::temp_directory_path() / "melnoka_paused_read_test.fut";
  {
    // Binary mode keeps the written line ends exactly as given on Windows. The enclosing block
    // closes the stream, so the file is complete before it is read.
    std::ofstream out(file, std::ios::binary);
    out << "#1\r\nTwo givens\r\n3 0 2\r\n"
           "1....|.....\r\n.....|.....\r\n..3..|.....\r\n.....|.....\r\n.....|.....\r\n";
  }
  Board b(3);
  AllTrueSigns(b, kSolution3);
  StepLog log;
  log.play(b.s, [&](int k) {
    if (k != 2) return;
    std::string title;
    // Starts as true, so the read has to clear it actively for the test to pass.
    bool failed = true;
    ReadPuzzle(b.s, file.string(), 1, title, failed);
    // This assertion returns from the lambda only; the rest of the test still runs after a failed
    // read.
    ASSERT_FALSE(failed);
  });
  std::filesystem::remove(file);
  EXPECT_EQ(log.texts.size(), 2u);
  EXPECT_TRUE(b.port.messages.empty());
  EXPECT_FALSE(b.s.PausedSolveRunning);
  EXPECT_FALSE(log.demonstration.Running());
  // The two givens sit in the first and the centre cell, and no candidate list from the
  // interrupted solve is left among them.
  EXPECT_EQ(SaveNumbers(b.s), "1,,,,3,,,,,");
  for (int i = 0; i <= b.s.LastCell; ++i)
    if (!IsNumberCell(b.s, i)) EXPECT_EQ(TextAt(b.s, i), "") << i;

  // The next demonstration starts afresh on the puzzle read.
  StepLog again;
  again.play(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Done"}));
  // The two givens settle the grid. The cell between them in row 1 shares its row with 1 and its
  // column with 3, so it must be 2, and the rest follows.
  EXPECT_EQ(SaveNumbers(b.s), "1,2,3,2,3,1,3,1,2,");
}

// During the demonstration the navigation buttons set the pause instead of moving.
TEST(PausedSolve, ArrowsSetThePauseMidStep) {
  Board b(3);
  AllTrueSigns(b, kSolution3);
  b.s.PauseIntervalMs = 4000;
  StepLog log;
  log.play(b.s, [&](int k) {
    if (k == 1)
      for (int n = 0; n < 3; ++n) OnNavigationButton(b.s, 0);
  });
  // Three presses of button 0 add 200 ms each: 4000 becomes 4600. The solve carries on to its end
  // regardless.
  EXPECT_EQ(b.s.PauseIntervalMs, 4600);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Done"}));
  EXPECT_EQ(b.row(3), "3|1|2");
}

TEST(PausedSolve, ACompleteGridIsSolvedAlready) {
  Board b(3);
  Fill(b, kSolution3);
  StepLog log;
  log.play(b.s);
  EXPECT_TRUE(log.texts.empty());
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Solved already?"}));
  EXPECT_FALSE(b.s.PausedSolveRunning);
}

// Verify reads what the labels show and the relations of the last preparation.
class VerifyPort : public testing::ScriptedPort {
 public:
  // Not owned, and to be set before the first message, since MessageOk reads the highlights
  // through it.
  ProgramState* s = nullptr;
  int cell = 0;
  std::vector<Highlight> tints;
  // Samples the tint at the moment the box would be open, the only time the error colour can be
  // seen, then lets the base class record the text.
  void MessageOk(const std::string& text) override {
    tints.push_back(s->Highlights[static_cast<std::size_t>(cell)]);
    ScriptedPort::MessageOk(text);
  }
};

TEST(Verify, ExtremeSignTintsTheCellWhileTheBoxIsShown) {
  Board b(4);
  VerifyPort port;
  // Messages now go to this port, so the test checks port.messages and not those of b.port.
  b.s.Port = &port;
  port.s = &b.s;
  port.cell = At(b.s, 2, 2);
  b.given(2, 2, 1);
  b.sign(RightOf(b.s, 2, 1), "<");
  // A highlight other than None shows that Verify puts the earlier one back and does not merely
  // clear the cell.
  b.s.Highlights[static_cast<std::size_t>(port.cell)] = Highlight::StepLine;
  VerifyBoard(b.s);
  EXPECT_EQ(port.messages, (std::vector<std::string>{"<1 error"}));
  EXPECT_EQ(port.tints, (std::vector<Highlight>{Highlight::Error}));
  EXPECT_EQ(b.s.Highlights[static_cast<std::size_t>(port.cell)], Highlight::StepLine);
}

TEST(Verify, RightAfterLoading) {
  Board b(4);
  Fill(b, {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}});
  b.sign(RightOf(b.s, 1, 2), ">");  // 2 > 3 is wrong, but no relations exist before a solve
  VerifyBoard(b.s);
  b.text(4, 4) = "";
  VerifyBoard(b.s);
  b.text(4, 4) = "3";
  // Brings in the relation 2 > 3. From here on the same full grid no longer counts as solved.
  PrepareSolve(b.s);
  VerifyBoard(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Puzzle appears to have been solved",
                                                       "Puzzle appears valid but solution not completed yet",
                                                       "Puzzle appears valid but solution not completed yet"}));
}

// A filled record read from a file: no relations exist yet, so a wrong sign goes unnoticed
// until a solve prepares them.
TEST(Verify, RightAfterReadingAFile) {
  const auto file = std::filesystem::temp_directory_path() / "melnoka_verify_test.fut";
  {
    std::ofstream out(file, std::ios::binary);
    out << "#1\r\nFilled\r\n4 1 16\r\n"
           "1.2>3.4|.......\r\n.......|.......\r\n2.3.4.1|.......\r\n.......|.......\r\n"
           "3.4.1.2|.......\r\n.......|.......\r\n4.1.2.3|.......\r\n";
  }
  Board b(4);
  std::string title;
  bool failed = true;
  ReadPuzzle(b.s, file.string(), 1, title, failed);
  std::filesystem::remove(file);
  ASSERT_FALSE(failed);
  VerifyBoard(b.s);
  // The only change between the two checks: the relations now exist, so the sign between 2 and 3
  // in the first row takes effect.
  PrepareSolve(b.s);
  VerifyBoard(b.s);
  EXPECT_EQ(b.port.messages, (std::vector<std::string>{"Puzzle appears to have been solved",
                                                       "Puzzle appears valid but solution not completed yet"}));
}

TEST(Hint, Texts) {
  Board b(4);
  std::string text = "x";
  EXPECT_TRUE(Hint(b.s, At(b.s, 2, 2), text));
  EXPECT_EQ(text, "1234");
  b.given(1, 1, 1);
  b.given(1, 2, 2);
  // Row 1 now holds 1, 2 and 3, which leaves 4 as the only digit for its third cell.
  b.given(1, 4, 3);
  EXPECT_TRUE(Hint(b.s, At(b.s, 1, 3), text));
  EXPECT_EQ(text, "4");
  // The cell already shows a digit, so Hint returns false, explains itself in the status and
  // leaves the caller's text untouched.
  PutShown(b.s, At(b.s, 3, 3), " 7");
  text = "x";
  EXPECT_FALSE(Hint(b.s, At(b.s, 3, 3), text));
  EXPECT_EQ(b.port.status, "No need for a hint here");
  EXPECT_EQ(text, "x");
}

// View Solution is a setting of the view: the window shows the stored solution in place of
// the cells' content, and the board underneath stays as it is.
TEST(ViewSolution, OverlayAndBack) {
  Board b(3);
  b.given(1, 1, 1);
  b.text(2, 2) = "23";
  b.sign(RightOf(b.s, 1, 1), "<");
  // A dot in the stored solution is shown as an empty place, and so is the question mark set
  // below. Sign positions are stored in the same way as number cells.
  for (int i = 0; i <= b.s.LastCell; ++i) PutSolution(b.s, i, '.');
  PutSolution(b.s, At(b.s, 2, 2), '3');
  PutSolution(b.s, At(b.s, 3, 3), '?');
  PutSolution(b.s, RightOf(b.s, 1, 1), '<');
  // A copy of the board's places, to prove that the view changes only what is shown and not what
  // is held.
  const auto before = b.s.Board.places;

  ShowSolution(b.s);
  EXPECT_TRUE(b.s.SolutionShown);
  EXPECT_EQ(b.port.status, "Solution");
  auto shown = [&](int i) { return TextShownAt(b.s, i); };
  EXPECT_EQ(shown(At(b.s, 1, 1)), "");
  EXPECT_EQ(shown(At(b.s, 2, 2)), "3");
  EXPECT_EQ(shown(RightOf(b.s, 1, 1)), "<");
  EXPECT_EQ(shown(At(b.s, 3, 3)), "");
  EXPECT_EQ(b.text(2, 2), "23");
  EXPECT_TRUE(b.s.Board.places == before);

  // The second call switches the view off again, and the candidate list and the given reappear
  // from the unchanged board.
  ShowSolution(b.s);
  EXPECT_FALSE(b.s.SolutionShown);
  EXPECT_EQ(b.text(2, 2), "23");
  EXPECT_EQ(shown(At(b.s, 2, 2)), "23");
  EXPECT_EQ(shown(At(b.s, 1, 1)), "1");
  EXPECT_EQ(shown(At(b.s, 3, 3)), "");
  // Ending a view that is already closed must leave it closed, whereas another ShowSolution would
  // open it.
  EndSolutionView(b.s);
  EXPECT_FALSE(b.s.SolutionShown);
}

TEST(ViewSolution, WithoutAStoredSolutionTheBoardShowsEmpty) {
  Board b(3);
  b.given(2, 2, 2);
  ShowSolution(b.s);
  for (int i = 0; i <= b.s.LastCell; ++i) EXPECT_EQ(TextShownAt(b.s, i), "");
  // The caption still comes from the board itself; only TextShownAt follows the solution view.
  EXPECT_EQ(CaptionAt(b.s, At(b.s, 2, 2)), "2");
  ShowSolution(b.s);
  EXPECT_EQ(TextShownAt(b.s, At(b.s, 2, 2)), "2");
}

}  // namespace
}  // namespace melnoka
