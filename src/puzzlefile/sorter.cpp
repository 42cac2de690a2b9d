#include "puzzlefile/sorter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/busy.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/writer.h"

namespace melnoka {

namespace fs = std::filesystem;

namespace {

// A stored key is the criterion's value and the record's lines, each ending in CR LF, so the
// record is written out as it stands. For comparing, the LF of each line end is skipped: the parts
// then order as the keys "value CR header CR title CR ..." do.
//
// Keys compare by byte after folding ASCII letters to lower case: the same order on every
// machine and in every locale.
struct FoldTable {
  std::array<unsigned char, 256> to{};
  FoldTable() {
    for (int c = 0; c < 256; ++c) to[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) to[c] = static_cast<unsigned char>(c - 'A' + 'a');
  }
};
const FoldTable kFold;

// The folded bytes of a key from position `at`, line feeds skipped, one at a time.
class KeyBytes {
 public:
  explicit KeyBytes(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  // The next byte, or -1 at the end.
  int Next() {
    while (p_ < end_ && *p_ == '\n') ++p_;
    if (p_ == end_) return -1;
    return kFold.to[static_cast<unsigned char>(*p_++)];
  }

 private:
  const char* p_;
  const char* end_;
};

int CompareKeys(std::string_view a, std::string_view b) {
  KeyBytes x(a), y(b);
  for (;;) {
    const int u = x.Next(), v = y.Next();
    if (u != v) return u < v ? -1 : 1;
    if (u < 0) return 0;
  }
}

// A whole number with at least `width` digits after its sign: 7 as "07", -1 as "-00001".
std::string Padded(std::int64_t n, std::size_t width) {
  std::string digits = DecimalText(n < 0 ? -n : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

bool HasInnerBlank(std::string_view info) { return Trim(info).find(' ') != std::string::npos; }

// The second blank-separated field of the trimmed line ("" when there is none).
std::string SecondField(std::string_view info) {
  const std::string t = Trim(info);
  const std::size_t a = t.find(' ');
  if (a == std::string::npos) return "";
  const std::size_t b = t.find(' ', a + 1);
  return t.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The records' keys, kept in large blocks so that growing never copies what is already read.
class KeyStore {
 public:
  static constexpr std::size_t kBlock = 8 * 1024 * 1024;

  std::string_view Add(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() + b.size();
    if (blocks_.empty() || used_ + n > size_) {
      size_ = std::max(kBlock, n);
      blocks_.push_back(std::make_unique<char[]>(size_));
      used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::copy(a.begin(), a.end(), at);
    std::copy(b.begin(), b.end(), at + a.size());
    used_ += n;
    return std::string_view(at, n);
  }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0, size_ = 0;
};

// The first bytes of a key as they compare, kept beside it: most comparisons end there without
// reaching into the stored keys, which lie all over memory.
constexpr std::size_t kHead = 24;

struct SortKey {
  std::array<unsigned char, kHead> head{};  // folded, line feeds skipped; 0 after the end
  std::uint32_t headLength = 0;
  std::uint32_t recordAt = 0;     // where the record's lines begin in text
  std::uint32_t headerLength = 0;  // the header line with its CR LF
  std::string_view text;           // value CR LF, then the record's lines, each ending in CR LF

  void MakeHead() {
    KeyBytes bytes(text);
    for (headLength = 0; headLength < kHead; ++headLength) {
      const int c = bytes.Next();
      if (c < 0) break;
      head[headLength] = static_cast<unsigned char>(c);
    }
  }
};

bool KeyLess(const SortKey& a, const SortKey& b) {
  const std::size_t n = std::min(a.headLength, b.headLength);
  const int c = std::memcmp(a.head.data(), b.head.data(), n);
  if (c != 0) return c < 0;
  // Alike so far: when one key ended inside the head, the shorter one is the smaller.
  if (n < kHead) return a.headLength < b.headLength;
  return CompareKeys(a.text, b.text) < 0;
}

// Writes the output in large pieces rather than line by line.
class OutputBuffer {
 public:
  explicit OutputBuffer(AtomicFileWriter& out) : out_(out) { buffer_.reserve(kFlushAt + 4096); }
  void Add(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushAt) Flush();
  }
  void Flush() {
    out_.Write(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kFlushAt = 1024 * 1024;
  AtomicFileWriter& out_;
  std::string buffer_;
};

// The output may not replace a file its owner has protected from writing, whoever runs the sort.
bool WriteProtected(const std::string& name) {
  std::error_code ec;
  const fs::file_status st = fs::status(name, ec);
  if (ec || !fs::exists(st)) return false;
  return (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

}  // namespace

std::string CurrentInfoLine(std::string_view info) {
  if (HasInnerBlank(info)) return std::string(info);
  return "5 " + Trim(info);
}

std::string SortKeyPrefix(int criterion, std::string_view title, std::string_view info, std::int64_t number) {
  switch (criterion) {
    case 0:
      return std::string(title);
    case 1:
      return Padded(HasInnerBlank(info) ? ValWhole(SecondField(info)) : ValWhole(info), 2);
    case 2:
      return Padded(number, 5);
    default:
      return Padded(HasInnerBlank(info) ? DigitValue(info.empty() ? ' ' : info[0]) : 5, 1);
  }
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

SortResult SortPuzzleFile(ProgramState& s, SortDialogState& d) {
  UserPort& port = s.port();
  auto changed = [&d] {
    if (d.Changed) d.Changed();
  };

  // 1 to 4: the checks that leave the dialog open for correction.
  if (Trim(d.Text1).empty()) {
    port.MessageOk("Specify output file name");
    return SortResult::Refused;
  }
  if (!FileExists(d.Text2)) {
    port.MessageOk("Input file does not exist");
    return SortResult::Refused;
  }
  if (ConfirmOverwrite(s, d.Text1) == NO) return SortResult::Refused;
  if (SameFile(d.Text1, d.Text2)) {
    port.MessageOk("Input and output files cannot be same");
    return SortResult::Refused;
  }

  const std::string source = d.Text2;
  const std::string output = d.Text1;
  auto fail = [&] {
    BusyPointer(s, false);
    port.MessageOk("Unable to sort file:\r\n" + source);
    return SortResult::Failed;
  };
  auto cancelled = [&] {
    d.Label2.clear();
    changed();
    BusyPointer(s, false);
    return SortResult::Cancelled;
  };

  // 5: are there records at all?
  BusyPointer(s, true);
  LineReader in;
  if (!in.Open(source)) return fail();
  std::int64_t headers = 0;
  {
    std::string_view line;
    while (in.NextLineStartingWith('#', line)) ++headers;
    if (in.Failed()) return fail();
  }
  in.Close();
  if (headers == 0) {
    BusyPointer(s, false);
    port.MessageOk("There are no puzzles in this file");
    return SortResult::NoPuzzles;
  }

  // 6: every record, read by position, with its key.
  const int criterion = std::clamp(d.Option1, 0, 3);
  const bool random = d.Option2 == 2;
  const bool randomNumbers = criterion == 2 && random;
  if (randomNumbers && !d.Check1) {
    d.Check1 = true;  // a random order of numbers always renumbers
    changed();
  }
  if (!in.Open(source)) return fail();
  KeyStore store;
  std::vector<SortKey> keys;
  keys.reserve(static_cast<std::size_t>(std::min<std::int64_t>(headers, 1 << 24)));
  std::string lines;  // the record's lines, each ending in CR LF
  std::string_view line;
  // The next line of the record; false when the file ends inside it, or for a line too long
  // to be kept whole (it would come out shorter).
  auto take = [&] { return in.ReadLine(line) && !in.LineCut(); };
  auto keep = [&](std::string_view l) {
    lines.append(l);
    lines += "\r\n";
  };
  for (;;) {
    if (!in.ReadLine(line)) {
      if (in.Failed()) return fail();
      break;
    }
    if (in.LineCut()) return fail();
    lines.clear();
    keep(line);
    const std::size_t titleAt = lines.size();
    if (!take()) return fail();
    keep(line);
    const std::size_t infoAt = lines.size();
    if (!take()) return fail();
    const std::string info = CurrentInfoLine(line);
    keep(info);
    const int size = HasInnerBlank(info) ? DigitValue(info[0]) : 5;
    // The reader takes no other sizes either; the rows of such a record cannot be told apart.
    if (size < 3 || size > 9) return fail();
    for (int r = 0; r < 2 * size - 1; ++r) {
      if (!take()) return fail();
      keep(line);
    }

    const std::string_view header(lines.data(), titleAt - 2);
    const std::string_view title(lines.data() + titleAt, infoAt - titleAt - 2);
    std::int64_t number = 0;
    if (criterion == 2) {
      if (randomNumbers) {
        s.Rng.ReseedFromClock();
        number = static_cast<std::int64_t>(std::floor(s.Rng.Uniform() * 99999.0)) - 1;
      } else {
        number = ValWhole(header.substr(1));
      }
    }
    std::string prefix = SortKeyPrefix(criterion, title, info, number);
    prefix += "\r\n";
    SortKey key;
    key.text = store.Add(prefix, lines);
    key.recordAt = static_cast<std::uint32_t>(prefix.size());
    key.headerLength = static_cast<std::uint32_t>(titleAt);
    key.MakeHead();
    keys.push_back(key);

    d.Label2 = DecimalText(static_cast<std::int64_t>(keys.size()));
    changed();
    port.DoEvents();
    if (d.CancelRequested) return cancelled();
  }
  in.Close();

  // 7 and 8: the order. Equal keys keep the order of the file, in either direction.
  if (d.Option2 == 1) {
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return KeyLess(b, a); });
  } else {
    std::stable_sort(keys.begin(), keys.end(), KeyLess);
  }

  // 9: the numbering.
  std::int64_t next = 0;
  if (d.Check1) {
    next = ValWhole(d.Text3);
    if (next < 1) {
      d.Text3 = "1";
      changed();
      next = 1;
    }
  }

  // 10: the output, into a temporary file that replaces the output only when all is written.
  if (WriteProtected(output)) return fail();
  AtomicFileWriter out(output);
  if (!out.Ok()) return fail();
  OutputBuffer buffer(out);
  std::int64_t written = 0;
  const std::int64_t total = static_cast<std::int64_t>(keys.size());
  for (const SortKey& key : keys) {
    ++written;
    d.Label2 = DecimalText(total - written);
    changed();
    const std::string_view record = key.text.substr(key.recordAt);
    if (d.Check1) {
      buffer.Add("#" + DecimalText(next++) + "\r\n");
      buffer.Add(record.substr(key.headerLength));
    } else {
      buffer.Add(record);
    }
    port.DoEvents();
    if (d.CancelRequested) return cancelled();
    if (!out.Ok()) return fail();
  }
  buffer.Flush();
  if (!out.Commit()) return fail();

  // 11
  d.Label2.clear();
  changed();
  BusyPointer(s, false);
  port.MessageOk(DecimalText(written) + " puzzles sorted to file:\r\n" + output);
  return SortResult::Sorted;
}

}  // namespace melnoka
