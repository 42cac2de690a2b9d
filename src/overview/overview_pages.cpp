/*
 * Reads records of the puzzle file as thumbnails, four to a page, and turns buttons and mouse
 * events into page moves and picks. ReadOverviewRecord and DrawOverviewPage open the file through
 * the index in ProgramState and share ReadOverviewAt, which leaves grid and size in OverviewState
 * until the next read. OverviewMouseMove derives PointedPuzzle from OverviewFirst, and
 * OverviewMouseUp acts on that stored text, so a click picks nothing until the pointer has moved.
 */
#include "overview/overview_pages.h"

#include "core/busy.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/navigation.h"
#include "puzzlefile/record_index.h"

namespace melnoka {

std::string OverviewThumbnail::Heading() const {
  return "#" + DecimalText(Position) + "(" + DecimalText(SignCount) + ")";
}

namespace {

// Reads the layout half of record Position from the file open in `in`, whose index is `index`.
void ReadOverviewAt(ProgramState& s, OverviewState& o, LineReader& in, const RecordIndex& index,
                    std::int32_t Position, std::string& Title, std::int32_t& SignCount, bool& Failed) {
  BusyPointer(s, true);
  // The grid outlives the call, and the loop below stores only filled places, so characters of the
  // previous record would remain without this.
  for (auto& row : o.OverviewGrid)
    for (auto& cell : row) cell.clear();
  std::string_view line;
  // Every header line counts towards the position, whatever its number.
  const bool found = Position >= 1 && static_cast<std::uint64_t>(Position) <= index.Offsets.size() &&
                     in.SeekTo(index.Offsets[static_cast<std::size_t>(Position) - 1]) && in.ReadLine(line);
  if (!found) {
    Failed = true;
    Title.clear();
    SignCount = 0;
    BusyPointer(s, false);
    return;
  }
  Title = in.ReadLine(line) ? FirstField(line) : std::string();
  const std::string info = in.ReadLine(line) ? Trim(line) : std::string();
  // With a blank in the line, its first character is the size and the next field the sign count:
  // "7 24" gives N = 7 and SignCount = 24. Without one the whole line is the count and the size
  // stays 5.
  std::int32_t N = 5;
  const std::size_t blank = info.find(' ');
  if (blank != std::string::npos) {
    N = ValWhole(info.substr(0, 1));
    std::string_view rest = std::string_view(info).substr(blank + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    SignCount = ValWhole(rest.substr(0, rest.find(' ')));
  } else {
    SignCount = ValWhole(info);
  }
  // One character gives the size, so the layout never exceeds 17; a size below 1 draws nothing.
  o.OverviewDim = N >= 1 ? 2 * N - 1 : 0;
  for (int i = 1; i <= o.OverviewDim; ++i) {
    // A missing line counts as empty, so a record cut short leaves its remaining rows blank and is
    // not reported as failed.
    if (!in.ReadLine(line)) line = {};
    for (int j = 1; j <= o.OverviewDim; ++j) {
      if (static_cast<std::size_t>(j) > line.size()) continue;
      const char c = line[j - 1];
      if (c != '.' && c != '?') o.OverviewGrid[i][j] = std::string(1, c);
    }
  }
  Failed = false;
  BusyPointer(s, false);
}

}  // namespace

void ReadOverviewRecord(ProgramState& s, OverviewState& o, const std::string& FileName, std::int32_t Position,
                        std::string& Title, std::int32_t& SignCount, bool& Failed) {
  LineReader in;
  OpenIndexed(s.PuzzleIndex, FileName, in);
  ReadOverviewAt(s, o, in, s.PuzzleIndex, Position, Title, SignCount, Failed);
}

std::vector<OverviewThumbnail> DrawOverviewPage(ProgramState& s, OverviewState& o, std::int32_t First) {
  std::vector<OverviewThumbnail> page;
  // The four records of a page lie one after another: one look at the index, one short read.
  LineReader in;
  OpenIndexed(s.PuzzleIndex, s.PuzzleFile, in);
  // Starts one below First because the loop increments before use; 64 bits keep the steps past the
  // last position from overflowing.
  std::int64_t k = static_cast<std::int64_t>(First) - 1;
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 2; ++c) {
      ++k;
      // Positions rise row by row, so the first one past the count ends the page: with 6 puzzles
      // and First = 5, two thumbnails come back.
      if (k > s.PuzzleCount) return page;
      OverviewThumbnail t;
      t.Row = r;
      t.Column = c;
      t.Position = static_cast<std::int32_t>(k);
      std::string title;
      bool failed = false;
      ReadOverviewAt(s, o, in, s.PuzzleIndex, t.Position, title, t.SignCount, failed);
      t.Dim = o.OverviewDim;
      t.Grid = o.OverviewGrid;
      // Dimensions 5 to 17 are the sizes N = 3 to 9. Any other record, or a failed read, still
      // gets its thumbnail, with Rated left false.
      if (!failed && t.Dim >= 5 && t.Dim <= kOverviewMaxDim && t.Dim % 2 == 1) {
        Puzzle p;
        p.size = (t.Dim + 1) / 2;
        for (int i = 1; i <= t.Dim; ++i)
          for (int j = 1; j <= t.Dim; ++j) {
            // ReadOverviewAt stores both '.' and '?' as an empty string, so both go on as '.'.
            const std::string& ch = t.Grid[i][j];
            PutRecordChar(p[p.At(i, j)], KindAt(i, j), ch.empty() ? '.' : ch[0]);
          }
        t.rating = RatePuzzle(p, GridView::AsPosed);
        t.Rated = true;
      }
      page.push_back(std::move(t));
    }
  }
  return page;
}

std::string OverviewTitle(const ProgramState& s) { return "Total Puzzles =" + WithBlank(s.PuzzleCount); }

OverviewAction OverviewButton(ProgramState& s, OverviewState& o, int index) {
  if (index == 5) return OverviewAction::Close;
  if (index == 6) return OverviewAction::Print;
  const std::int32_t count = s.PuzzleCount;
  if (count < 5) return OverviewAction::Nothing;
  switch (index) {
    case 0:
      o.OverviewFirst = std::max(1, o.OverviewFirst - 4);
      break;
    case 1:
      o.OverviewFirst = 1;
      break;
    case 2:
      // When four further would pass the end, the page becomes the last four puzzles. With 10
      // puzzles the first position goes from 1 to 5 to 9, then to 7, where it stays.
      o.OverviewFirst = o.OverviewFirst + 4 > count ? count - 3 : o.OverviewFirst + 4;
      break;
    case 3:
      o.OverviewFirst = count - 3;
      break;
    case 4: {
      s.Rng.ReseedFromClock();
      // Truncating and adding 1 turns a fraction below 1 into a position from 1 to count; min
      // holds the result at count if the product reaches it. A pick near the end gives a page of
      // fewer than four.
      const std::int32_t k = static_cast<std::int32_t>(s.Rng.Uniform() * count) + 1;
      o.OverviewFirst = std::min(k, count);
      break;
    }
    default:
      return OverviewAction::Nothing;
  }
  return OverviewAction::Redraw;
}

void OverviewMouseMove(OverviewState& o, double X, double Y) {
  const int column = X > 3500 ? 2 : 1;
  const int row = Y > 3500 ? 2 : 1;
  // Counts in the row order of DrawOverviewPage: with OverviewFirst = 5, the lower left quarter
  // gives 5 + 2 + 0 = 7.
  o.PointedPuzzle = DecimalText(static_cast<std::int64_t>(o.OverviewFirst) + (row - 1) * 2 + (column - 1));
}

bool OverviewMouseUp(ProgramState& s, OverviewState& o, int button, std::string& shown) {
  if (o.PointedPuzzle.empty()) return false;
  const std::int32_t p = ValWhole(o.PointedPuzzle);
  // On a short page the pointer can be over a quarter without a thumbnail; shown is then left as
  // it was.
  if (p > s.PuzzleCount) return false;
  shown = DecimalText(p);
  if (button == 1) {
    std::string title;
    std::int32_t signs = 0;
    bool failed = false;
    // This also replaces OverviewGrid and OverviewDim in o; thumbnails already drawn hold their
    // own copies.
    ReadOverviewRecord(s, o, s.PuzzleFile, p, title, signs, failed);
    shown = "P#" + DecimalText(p) + " " + title;
    return false;
  }
  if (button == 2) {
    // The main window shows the puzzle as the overview asks; the overview stays open when the
    // user keeps a changed board.
    return ShowPickedPuzzle(s, p);
  }
  return false;
}

}  // namespace melnoka
