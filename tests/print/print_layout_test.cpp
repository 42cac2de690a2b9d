// The printed pages: grid geometry, fonts, headers, the six layouts, page breaks and the two
// print commands, asserted on a recording painter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/board_text.h"
#include "core/board.h"
#include "print/print_commands.h"
#include "print/print_layout.h"
#include "support/recording_painter.h"
#include "support/records.h"
#include "puzzlefile/reader.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"

namespace melnoka {
namespace {
using namespace melnoka::testing;

using testing::PaintOp;
using testing::RecordingPainter;
using testing::SizedRecord;

class PrintTest : public ::testing::Test {
 protected:
  PrintTest() {
    SetStartupValues(s);
    BuildBoard(s);
    s.Port = &port;
  }
  std::string File(const std::string& name, const std::string& content) {
    const std::string path = tmp.dir() + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string Sized(int N, int n) {
    std::string all;
    for (int k = 1; k <= n; ++k) all += SizedRecord(N, k, "T" + std::to_string(k));
    return File("p" + std::to_string(N) + "x" + std::to_string(n) + ".fut", all);
  }
  void Load(const std::string& file, int k) {
    std::string title;
    bool failed = true;
    ReadPuzzle(s, file, k, title, failed);
    ASSERT_FALSE(failed);
  }
  PrintRange Range(const std::string& file, int a, int b, int perPage, int which = 0) {
    PrintRange r;
    r.File = file;
    r.First = a;
    r.Last = b;
    r.PerPage = perPage;
    r.Which = which;
    return r;
  }

  testing::TempFolder tmp;
  testing::ScriptedPort port;
  ProgramState s;
  RecordingPainter p;
};

// The reference points of the grids of a page: the top left corner of each grid's first box
// (every grid starts with its header, then its first box).
std::vector<std::pair<double, double>> GridOrigins(const RecordingPainter& p, std::size_t page) {
  std::vector<std::pair<double, double>> out;
  bool afterHeader = false;
  for (const auto& op : p.pages.at(page)) {
    if (op.kind == PaintOp::Text && op.text.rfind("Puz#", 0) == 0) afterHeader = true;
    if (op.kind == PaintOp::Text && op.text.rfind("Sol#", 0) == 0) afterHeader = true;
    if (op.kind == PaintOp::Box && afterHeader) {
      out.emplace_back(op.x, op.y);
      afterHeader = false;
    }
  }
  return out;
}

TEST_F(PrintTest, SingleNineByNineGridFillsItsScaledPage) {
  const std::string file = Sized(9, 1);
  PrintRangePages(s, p, Range(file, 1, 1, 1));
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_FLOAT_EQ(s.PrintScale, 0.6875f);
  const PaintOp& scale = p.settings.back();
  EXPECT_DOUBLE_EQ(scale.x2, 7953);
  EXPECT_DOUBLE_EQ(scale.y2, 10972.5);
  EXPECT_EQ(p.settings.front().kind, PaintOp::Orientation);
  EXPECT_EQ(p.settings.front().x, kPortrait);

  const auto boxes = p.Boxes(0);
  ASSERT_EQ(boxes.size(), 81u);
  double left = 1e9, top = 1e9, right = 0, bottom = 0;
  for (const auto& b : boxes) {
    left = std::min(left, b.x), top = std::min(top, b.y);
    right = std::max(right, b.x2), bottom = std::max(bottom, b.y2);
    EXPECT_EQ(b.colour, RGB(20, 20, 20));
    EXPECT_DOUBLE_EQ(b.x2 - b.x, 480);
  }
  EXPECT_EQ(left, 1100);
  EXPECT_EQ(top, 1400);
  EXPECT_EQ(right - left, 6480);
  EXPECT_EQ(bottom - top, 6480);

  // Header regular at 8 / S, numbers bold at 12 / S, footer bold at 5 / S.
  std::vector<PaintOp> fonts = p.Of(0, PaintOp::Font);
  ASSERT_EQ(fonts.size(), 3u);
  EXPECT_FALSE(fonts[0].bold);
  EXPECT_NEAR(fonts[0].points, 8 / 0.6875, 1e-9);
  EXPECT_TRUE(fonts[1].bold);
  EXPECT_NEAR(fonts[1].points, 12 / 0.6875, 1e-9);
  EXPECT_TRUE(fonts[2].bold);
  EXPECT_NEAR(fonts[2].points, 5 / 0.6875, 1e-9);
  EXPECT_EQ(p.Of(0, PaintOp::LineWidth).at(0).x, 4);

  const auto texts = p.Texts(0);
  EXPECT_EQ(texts.front().text, "Puz#1 T1");
  EXPECT_EQ(texts.front().x, 1100);
  EXPECT_EQ(texts.front().y, 1100);
  EXPECT_EQ(texts.back().text, PrintFooter(s));
  EXPECT_EQ(texts.back().y, 1400 + 375 * 16 + 550);
}

// The footer names the download address, or the program and its version when the build names
// none; either way it is the same line in the same font.
TEST(PrintFooterText, NamesTheAddressOrElseTheProgram) {
  ProgramState s;
  s.DownloadAddress = "https://example.net/p";
  EXPECT_EQ(PrintFooter(s), "Melnoka puzzles and the program: https://example.net/p");
  s.DownloadAddress = "";
  EXPECT_EQ(PrintFooter(s), std::string("Made with Melnoka ") + kVersion);
}

TEST_F(PrintTest, SignsAndNumbersStandWhereTheGridPutsThem) {
  const std::string file = Sized(3, 1);
  Load(file, 1);
  testing::PutSolvers(s, s.CellIndex[3][3], "23");  // a candidate list
  s.PrintScale = 1.0f;
  PrintPuzzleGrid(s, p, "H", 1000, 2000, false);
  auto at = [&](const std::string& t) {
    const PaintOp* op = p.FindText(t);
    return op ? std::make_pair(op->x, op->y) : std::make_pair(-1.0, -1.0);
  };
  EXPECT_EQ(at("1"), std::make_pair(1160.0, 2060.0));
  EXPECT_EQ(at("<"), std::make_pair(1550.0, 2100.0));
  EXPECT_EQ(at("^"), std::make_pair(1750 + 500.0 / 3, 2500.0));
  EXPECT_EQ(at("v"), std::make_pair(1000 + 500.0 / 3, 2450.0));  // 50 units higher than "^"
  EXPECT_EQ(at("23"), std::make_pair(1910.0, 2810.0));
  EXPECT_EQ(at("H"), std::make_pair(1000.0, 1700.0));
  // Empty captions print nothing: header, the given, three signs, the entry and the footer.
  EXPECT_EQ(p.Texts(0).size(), 7u);

  // The solution mode takes the numbers from the stored solution and still the signs from the board.
  RecordingPainter sol;
  testing::PutSign(s, s.CellIndex[1][2], ">");
  PrintPuzzleGrid(s, sol, "H", 1000, 2000, true);
  EXPECT_NE(sol.FindText(">"), nullptr);
  EXPECT_EQ(sol.FindText("<"), nullptr);
  EXPECT_EQ(sol.FindText("23"), nullptr);
  EXPECT_EQ(sol.Texts(0).size(), 2u + 9u + 3u);
}

TEST_F(PrintTest, CurrentPuzzlePagePutsTheSolutionBelow) {
  struct Case {
    int N;
    float scale;
    double solutionY;
  } cases[] = {{5, 0.8f, 7000}, {8, 1.0f, 8750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    RecordingPainter page;
    Load(Sized(c.N, 2), 2);
    PrintCurrentPage(s, page);
    EXPECT_FLOAT_EQ(s.PrintScale, c.scale);
    EXPECT_EQ(page.settings.size(), 1u);  // the scale only: the orientation stays as it is
    const PaintOp* puzzle = page.FindText("Puzzle#2 T2");
    const PaintOp* solution = page.FindText("Solution#2 T2");
    ASSERT_TRUE(puzzle && solution);
    EXPECT_EQ(puzzle->y, 400);
    EXPECT_EQ(solution->x, 1100);
    EXPECT_EQ(solution->y, c.solutionY - 300);
    EXPECT_EQ(page.pages.size(), 1u);
  }
}

TEST_F(PrintTest, GridPositionsOfEveryLayout) {
  struct Case {
    int perPage;
    float scale;
    int slot;
    int x, y;
  } cases[] = {
      {1, 0.55f, 0, 1100, 1400},          {2, 1.0f, 1, 1100, 9700},
      {4, 1.1f, 1, 7100, 1800},           {4, 1.1f * 1.36f, 3, 9656, 10400},
      {6, 1.15f, 3, 6800, 6800},          {6, 1.15f, 4, 1000, 12600},
      {6, 1.15f * 1.35f, 4, 1350, 17010}, {15, 1.4f, 7, 13000, 9200},
      {24, 1.8f, 23, 31000, 22800},       {24, 1.8f * 1.35f, 7, 9100, 11580},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.perPage << " slot " << c.slot);
    std::int32_t x = 0, y = 0;
    GridPosition(LayoutFor(c.perPage), c.slot, c.scale, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  EXPECT_EQ(LayoutFor(15).Orientation, kLandscape);
  EXPECT_EQ(LayoutFor(6).Orientation, kPortrait);
  EXPECT_EQ(LayoutFor(7).PerPage, 1);
}

TEST_F(PrintTest, PagesBreakAfterFullPagesWithoutATrailingBlank) {
  struct Case {
    int perPage, count;
    std::size_t pages, lastPageGrids;
  } cases[] = {{15, 16, 2, 1}, {15, 15, 1, 15}, {24, 50, 3, 2}, {2, 3, 2, 1}, {1, 3, 3, 1}};
  const std::string file = Sized(4, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " at " << c.perPage);
    RecordingPainter rec;
    EXPECT_EQ(PrintRangePages(s, rec, Range(file, 1, c.count, c.perPage)), c.count);
    ASSERT_EQ(rec.pages.size(), c.pages);
    const auto origins = GridOrigins(rec, c.pages - 1);
    ASSERT_EQ(origins.size(), c.lastPageGrids);
    std::int32_t x = 0, y = 0;
    GridPosition(LayoutFor(c.perPage), 0, LayoutFor(c.perPage).Scale, x, y);
    EXPECT_EQ(origins[0], std::make_pair(double(x), double(y)));
  }
}

TEST_F(PrintTest, MixedSizesOnOnePageEachTakeTheirOwnScale) {
  const std::string file = File("mixed.fut", SizedRecord(3, 1, "small") + SizedRecord(9, 2, "large") +
                                                 SizedRecord(5, 3, "mid") + SizedRecord(8, 4, "big"));
  PrintRangePages(s, p, Range(file, 1, 4, 4, 1));
  ASSERT_EQ(p.pages.size(), 1u);
  std::vector<double> scales;
  for (const auto& op : p.settings)
    if (op.kind == PaintOp::Scale) scales.push_back(op.x);
  ASSERT_EQ(scales.size(), 4u);
  EXPECT_FLOAT_EQ(float(scales[0]), 1.1f);
  EXPECT_FLOAT_EQ(float(scales[1]), 1.1f * 1.36f);
  EXPECT_FLOAT_EQ(float(scales[2]), 1.1f);
  EXPECT_EQ(GridOrigins(p, 0), (std::vector<std::pair<double, double>>{
                                   {1500, 1800}, {9656, 1800}, {1500, 10400}, {9656, 10400}}));
  EXPECT_NE(p.FindText("Sol#2 large"), nullptr);
  // Solutions of a 9 x 9 grid: every number cell holds its digit.
  EXPECT_EQ(p.Boxes(0).size(), 9u + 81u + 25u + 64u);
}

TEST_F(PrintTest, PrintingFromAFileKeepsTheWindowsBoardAndSaysDone) {
  const std::string shown = Sized(5, 3);
  Load(shown, 2);
  // The player's work, saved nowhere: an entry, and the step Undo would take back.
  const int entry = s.CellIndex[3][3];
  s.Board.places[static_cast<std::size_t>(entry)].entry = 4;
  s.Edits.undo.push_back({CellEdit{CellId(entry), Place{}, s.Board[CellId(entry)]}});
  s.Board.title = "edited title";
  s.DownloadAddress = "https://example.net/p";  // the window's, which the pages name
  const ProgramState before = s;
  const std::string other = Sized(6, 4);
  EXPECT_TRUE(PrintPuzzlesFromFile(s, p, Range(other, 2, 3, 2)));
  EXPECT_EQ(port.messages, std::vector<std::string>{"Done"});
  EXPECT_NE(p.FindText("Puz#2 T2"), nullptr);
  EXPECT_NE(p.FindText("Puz#3 T3"), nullptr);
  EXPECT_EQ(p.FindText("Puz#4 T4"), nullptr);
  EXPECT_NE(p.FindText("Melnoka puzzles and the program: https://example.net/p"), nullptr);
  EXPECT_TRUE(p.ended);
  EXPECT_EQ(s.PuzzleFile, before.PuzzleFile);
  EXPECT_EQ(s.PuzzleNow, 2);
  EXPECT_EQ(s.GridSize, 5);
  EXPECT_EQ(s.Board.title, "edited title");
  for (int i = 0; i < kCellSlots; ++i) {
    EXPECT_EQ(testing::CaptionAt(s, i), testing::CaptionAt(before, i)) << i;
    EXPECT_EQ(testing::PlayersAt(s, i), testing::PlayersAt(before, i)) << i;
    EXPECT_EQ(testing::TextAt(s, i), testing::TextAt(before, i)) << i;
  }
  EXPECT_EQ(s.Edits, before.Edits);
  EXPECT_FALSE(port.busy);
}

TEST_F(PrintTest, ACancelledPrintStopsAtAFullPageAndHandsOverWhatItDrew) {
  const std::string file = Sized(4, 9);
  PrintProgress progress;
  progress.CancelRequested = true;
  const std::unique_ptr<ProgramState> board = PrintBoard(s);
  EXPECT_TRUE(PrintRangeDocument(*board, p, Range(file, 1, 9, 4), &progress));
  EXPECT_EQ(progress.Grids, 4);
  EXPECT_EQ(p.pages.size(), 1u);
  EXPECT_TRUE(p.ended);
  EXPECT_TRUE(port.messages.empty());  // the report is the caller's
}

TEST_F(PrintTest, ARecordThatCannotBeReadEndsTheRunEarly) {
  // The third record is cut short: the first two are printed, then "Done".
  std::string content = SizedRecord(4, 1, "a") + SizedRecord(4, 2, "b") + "#3\r\nc\r\n4 3 1\r\n...\r\n" +
                        SizedRecord(4, 4, "d");
  const std::string file = File("cut.fut", content);
  Load(file, 1);
  EXPECT_TRUE(PrintPuzzlesFromFile(s, p, Range(file, 1, 4, 1)));
  EXPECT_EQ(p.pages.size(), 2u);
  EXPECT_EQ(p.FindText("Puz#4 d"), nullptr);
  EXPECT_EQ(port.messages, std::vector<std::string>{"Done"});

  // A first position above the last prints nothing, and the document still ends.
  RecordingPainter none;
  EXPECT_TRUE(PrintPuzzlesFromFile(s, none, Range(file, 3, 2, 6)));
  EXPECT_TRUE(none.pages.empty());
  EXPECT_TRUE(none.ended);
}

// A header numbered 0 is a record position as show and solve reach it: the print covers it, and
// the dialog takes the last position as the end of the range, while the puzzle count (headers
// above 0) stays what it is.
TEST_F(PrintTest, EveryRecordPositionIsPrintedAHeaderOfNoughtToo) {
  const std::string file = File("nought.fut", testing::Record("#1", "First") + testing::Record("#0", "Second") +
                                                  testing::Record("#3", "Third"));
  EXPECT_EQ(CountPuzzles(s, file), 2);
  EXPECT_EQ(CountPositions(s, file), 3);
  PrintRange r;
  ASSERT_TRUE(CheckPrintRange(s, {file, "1", "3", false, 1}, r));
  EXPECT_EQ(r.Last, 3);
  EXPECT_TRUE(CheckPrintRange(s, {file, "3", "3", false, 1}, r));
  EXPECT_FALSE(CheckPrintRange(s, {file, "1", "4", false, 1}, r));
  EXPECT_TRUE(PrintPuzzlesFromFile(s, p, Range(file, 1, 3, 1)));
  EXPECT_EQ(p.pages.size(), 3u);
  for (const char* header : {"Puz#1 First", "Puz#0 Second", "Puz#3 Third"}) EXPECT_NE(p.FindText(header), nullptr) << header;
}

TEST_F(PrintTest, APrinterFailureAbandonsTheJobWithItsMessage) {
  const std::string file = Sized(4, 5);
  Load(file, 1);
  p.failAt = true;
  EXPECT_FALSE(PrintPuzzlesFromFile(s, p, Range(file, 1, 5, 1)));
  EXPECT_EQ(p.pages.size(), 1u);  // stopped after the first grid
  EXPECT_EQ(port.messages, std::vector<std::string>{"Printer failure"});
  EXPECT_EQ(s.PuzzleNow, 1);
}

TEST_F(PrintTest, CurrentPuzzleCommandAsksFirst) {
  Load(Sized(5, 1), 1);
  int opened = 0;
  PrintTarget target = [&]() -> std::unique_ptr<PagePainter> {
    ++opened;
    return std::make_unique<RecordingPainter>();
  };
  port.answers = {false};
  PrintCurrentPuzzle(s, target);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(port.messages.empty());

  port.answers = {true};
  PrintCurrentPuzzle(s, [] { return std::unique_ptr<PagePainter>(); });  // no document: nothing more
  EXPECT_TRUE(port.messages.empty());

  port.answers = {true};
  PrintCurrentPuzzle(s, target);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(port.questions.back(), "Print Puzzle and its solution?");
  EXPECT_EQ(port.messages, std::vector<std::string>{"Done"});

  port.answers = {true};
  PrintCurrentPuzzle(s, [] {
    auto r = std::make_unique<RecordingPainter>();
    r->failEnd = true;
    return std::unique_ptr<PagePainter>(std::move(r));
  });
  EXPECT_EQ(port.messages.back(), "Printer failure");
}

// Every operation of a recorded print as a line, for comparing two prints.
std::vector<std::string> Lines(const RecordingPainter& r) {
  std::vector<std::string> out;
  auto add = [&out](const PaintOp& op) {
    out.push_back(std::to_string(op.kind) + " " + std::to_string(op.x) + " " + std::to_string(op.y) + " " +
                  std::to_string(op.x2) + " " + std::to_string(op.y2) + " " + op.text + " " +
                  std::to_string(op.bold) + " " + std::to_string(op.points) + " " + std::to_string(op.colour));
  };
  for (const PaintOp& op : r.settings) add(op);
  for (const auto& page : r.pages) {
    out.push_back("page");
    for (const PaintOp& op : page) add(op);
  }
  return out;
}

// The current puzzle's page is drawn from a copy of the board taken when the print starts (so it
// may be drawn on a thread of its own): the same page as the board itself gives, the player's
// number, marks and a hint's list among it, and the board left as it was.
TEST_F(PrintTest, TheCurrentPuzzleCopyDrawsTheSamePage) {
  for (int N : {5, 8}) {
    SCOPED_TRACE(N);
    Load(Sized(N, 2), 2);
    int put = 0;
    for (int i = 0; i <= s.LastCell && put < 4; ++i) {
      Place& p = s.Board.places[static_cast<std::size_t>(i)];
      if (!IsNumberCell(s, i) || !p.HoldsNothing()) continue;
      switch (put++) {
        case 0: p.entry = 3; break;
        case 1: p.marks = DigitSet::Of(1).with(2); break;
        case 2: p.candidates = DigitSet::Of(2).with(4); break;
        case 3: p.foreign = 'x'; break;
      }
    }
    ASSERT_EQ(put, 4);
    s.Board.title = "Changed title";
    const Puzzle before = s.Board;
    RecordingPainter direct, copied;
    PrintCurrentPage(s, direct);
    const std::unique_ptr<ProgramState> board = CurrentPuzzleBoard(s);
    EXPECT_TRUE(PrintCurrentDocument(*board, copied));
    EXPECT_TRUE(copied.ended);
    EXPECT_EQ(Lines(copied), Lines(direct));
    ASSERT_TRUE(copied.FindText("Puzzle#2 Changed title"));
    EXPECT_EQ(s.Board.places, before.places);
  }
}

TEST_F(PrintTest, DialogChecksOnPrint) {
  const std::string file = Sized(4, 5);
  const std::string empty = File("empty.fut", "");
  struct Case {
    std::string file, from, to;
    std::string message;
  } cases[] = {
      {empty, "1", "1", "No puzzles in this file: " + empty},
      {tmp.dir() + "missing.fut", "1", "1", "No puzzles in this file: " + tmp.dir() + "missing.fut"},
      {file, "0", "5", "Invalid from or to puzzle number"},
      {file, "1", "6", "Invalid from or to puzzle number"},
      {file, "x", "5", "Invalid from or to puzzle number"},
      {file, "2", " 4.4", ""},
      {file, "4", "2", ""},  // accepted: prints nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + ".." + c.to);
    port.messages.clear();
    PrintDialogFields f{c.file, c.from, c.to, true, 24};
    PrintRange r;
    EXPECT_EQ(CheckPrintRange(s, f, r), c.message.empty());
    EXPECT_EQ(port.messages.empty() ? "" : port.messages[0], c.message);
    if (c.message.empty()) {
      EXPECT_EQ(r.File, file);
      EXPECT_EQ(r.Which, 1);
      EXPECT_EQ(r.PerPage, 24);
    }
  }
  PrintRange r;
  ASSERT_TRUE(CheckPrintRange(s, {file, "2", "4.4", false, 3}, r));
  EXPECT_EQ(r.First, 2);
  EXPECT_EQ(r.Last, 4);
  EXPECT_EQ(r.Which, 0);
  EXPECT_EQ(r.PerPage, 1);
}

}  // namespace
}  // namespace melnoka
