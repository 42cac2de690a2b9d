// Feeds arbitrary bytes to the sorter as a puzzle file, by every criterion and order, with and
// without renumbering, and holds what it does against a plain sorter written from the rules
// alone: the records the reader sees by position, each key the criterion's value, a CR and the
// record's lines joined by CR, compared byte for byte after folding ASCII letters (by difficulty
// the rating's rank alone), ascending in file order for equal keys, descending its reverse. A sort that succeeds must write exactly the
// plain sorter's bytes; one that fails must do so where the plain one finds no records to sort,
// and leave the output as it was. Any crash, sanitizer report or difference is a finding.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/text_value.h"
#include "fuzz_support.h"
#include "puzzlefile/record_puzzle.h"
#include "puzzlefile/sorter.h"
#include "solver/difficulty.h"

namespace {

using namespace melnoka;
using fuzz::Finding;

constexpr std::size_t kMaxInput = 16384;
const std::string kOld = "the output before the sort\r\n";

// Answers Yes to the overwrite question.
class YesPort : public SilentPort {
 public:
  bool AskYesNo(const std::string&) override { return true; }
};

struct PlainRecord {
  std::vector<std::string> lines;  // as the reader gives them: header, title, info, rows
  std::string info;                // the info line in the current form
  std::string key;
};

std::string Fold(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The records of the file as the rules have them; false when one of them cannot be read as a
// whole record (so the sort must fail), with `none` true when there is no header at all.
bool PlainRecords(std::string_view bytes, int criterion, std::vector<PlainRecord>& out, bool& none) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t nl = bytes.find('\n', at);
    std::size_t end = nl == std::string_view::npos ? bytes.size() : nl;
    std::size_t text = end;
    if (text > at && bytes[text - 1] == '\r') --text;
    lines.emplace_back(bytes.substr(at, text - at));
    at = nl == std::string_view::npos ? bytes.size() : nl + 1;
  }
  auto header = [&](std::size_t i) { return !lines[i].empty() && lines[i][0] == '#'; };
  std::size_t i = 0;
  while (i < lines.size() && !header(i)) ++i;
  none = i >= lines.size();
  while (i < lines.size()) {
    PlainRecord r;
    r.lines.push_back(lines[i++]);
    for (int k = 0; k < 2; ++k) {
      if (i >= lines.size() || header(i)) return false;
      r.lines.push_back(lines[i++]);
    }
    const std::string info = r.lines[2];
    const bool current = Trim(info).find(' ') != std::string::npos;
    const int n = current ? DigitValue(info[0]) : 5;
    if (n < 3 || n > 9) return false;
    for (int k = 0; k < 2 * n - 1; ++k) {
      if (i >= lines.size() || header(i)) return false;
      r.lines.push_back(lines[i++]);
    }
    r.info = CurrentInfoLine(info);
    if (criterion == 4) {
      // The difficulty alone, as the rating ranks the puzzle; equal ones keep the file's order.
      std::string_view rows[17];
      for (int k = 0; k < 2 * n - 1; ++k) rows[k] = r.lines[3 + static_cast<std::size_t>(k)];
      Puzzle puzzle;
      const int rank = PuzzleFromLines(info, rows, 2 * n - 1, puzzle) ? RatingRank(RatePuzzle(puzzle)) : 6;
      r.key = std::string(1, static_cast<char>('1' + rank));
    } else {
      const std::int64_t number = criterion == 2 ? ValWhole(std::string_view(r.lines[0]).substr(1)) : 0;
      r.key = SortKeyPrefix(criterion, r.lines[1], r.info, number);
      for (std::size_t k = 0; k < r.lines.size(); ++k) r.key += "\r" + (k == 2 ? r.info : r.lines[k]);
      r.key = Fold(r.key);
    }
    out.push_back(std::move(r));
    while (i < lines.size() && !header(i)) ++i;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > kMaxInput) return 0;
  const int criterion = (data[0] & 0x20) != 0 ? 4 : data[0] & 3;
  const int order = (data[0] >> 2) % 3;
  const bool renumber = (data[0] & 0x10) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string in = fuzz::ScratchFolder() + "in.fut", outName = fuzz::ScratchFolder() + "out.fut";
  if (!fuzz::WriteFile(in, bytes) || !fuzz::WriteFile(outName, kOld)) return 0;

  YesPort port;
  ProgramState s;
  s.Port = &port;
  SetStartupValues(s);
  s.Rng.Seed(7);
  SortDialogState d;
  d.sourceFile = in;
  d.outputFile = outName;
  d.criterion = criterion;
  d.order = order;
  d.renumber = renumber;
  d.firstNumber = "3";
  const SortResult result = SortPuzzleFile(s, d);

  std::vector<PlainRecord> records;
  bool none = false;
  const bool readable = PlainRecords(bytes, criterion, records, none);
  std::string written;
  {
    std::FILE* f = std::fopen(outName.c_str(), "rb");
    if (!f) Finding("the output is gone");
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) written.append(buffer, got);
    std::fclose(f);
  }
  if (none) {
    if (result != SortResult::NoPuzzles) Finding("a file without headers was not reported as holding no puzzles");
  } else if (!readable) {
    if (result != SortResult::Failed) Finding("a file whose records do not read was sorted");
  } else if (result != SortResult::Sorted) {
    Finding("a file whose records read was not sorted");
  }
  if (result != SortResult::Sorted) {
    if (written != kOld) Finding("a sort that did not succeed changed the output");
    return 0;
  }
  // A random order of numbers draws its own keys: only the records themselves are checked.
  const bool randomNumbers = criterion == 2 && order == 2;
  std::vector<std::size_t> sorted(records.size());
  for (std::size_t k = 0; k < sorted.size(); ++k) sorted[k] = k;
  if (!randomNumbers) {
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
      return std::lexicographical_compare(records[a].key.begin(), records[a].key.end(), records[b].key.begin(),
                                          records[b].key.end(), [](char x, char y) {
                                            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                          });
    });
    if (order == 1) std::reverse(sorted.begin(), sorted.end());
  }
  auto text = [&](const PlainRecord& r, std::int64_t number, bool renumbered) {
    std::string t;
    for (std::size_t k = 0; k < r.lines.size(); ++k) {
      t += k == 0 && renumbered ? "#" + DecimalText(number) : k == 2 ? r.info : r.lines[k];
      t += "\r\n";
    }
    return t;
  };
  if (randomNumbers) {
    // Every record once, numbered from 3 on, in some order.
    std::vector<std::string> want, got;
    for (const PlainRecord& r : records) want.push_back(text(r, 0, true).substr(4));  // after "#0" CR LF
    std::size_t at = 0;
    for (std::int64_t n = 3; at < written.size(); ++n) {
      const std::string head = "#" + DecimalText(n) + "\r\n";
      if (written.compare(at, head.size(), head) != 0) Finding("a random order was not renumbered");
      at += head.size();
      const std::size_t next = written.find("\r\n#", at);
      const std::size_t end = next == std::string::npos ? written.size() : next + 2;
      got.push_back(written.substr(at, end - at));
      at = end;
    }
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    if (want != got) Finding("a random order lost or changed records");
    return 0;
  }
  std::string expected;
  std::int64_t number = 3;
  for (std::size_t k : sorted) expected += text(records[k], number++, renumber);
  if (written != expected) Finding("the sorted output differs from the plain sort");
  return 0;
}
