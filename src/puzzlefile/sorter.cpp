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

// A record's key is the criterion's value, a CR, and the record's lines. The record is kept in
// the form it is written, each line ending in CR LF; for comparing, the LF of each line end is
// skipped, so the parts order as the keys "value CR header CR title CR ..." do.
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

// The folded bytes of a key, one at a time: the value, a CR, then the record without its LFs.
class KeyBytes {
 public:
  KeyBytes(std::string_view value, std::string_view record)
      : p_(value.data()), end_(value.data() + value.size()), record_(record) {}
  // The next byte, or -1 at the end.
  int Next() {
    for (;;) {
      if (p_ < end_) {
        const char c = *p_++;
        if (part_ == 2 && c == '\n') continue;
        return kFold.to[static_cast<unsigned char>(c)];
      }
      if (part_ == 0) {
        part_ = 1;
        return '\r';
      }
      if (part_ == 2) return -1;
      part_ = 2;
      p_ = record_.data();
      end_ = record_.data() + record_.size();
    }
  }

 private:
  const char* p_;
  const char* end_;
  std::string_view record_;
  int part_ = 0;  // 0 the value, 1 the CR after it, 2 the record
};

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
  std::array<unsigned char, kHead> head{};  // the first bytes as they compare
  std::uint32_t headLength = 0;
  std::uint32_t headerLength = 0;  // the header line with its CR LF
  std::string_view value;          // the criterion's value
  std::string_view record;         // the record's lines, each ending in CR LF

  void MakeHead() {
    KeyBytes bytes(value, record);
    for (headLength = 0; headLength < kHead; ++headLength) {
      const int c = bytes.Next();
      if (c < 0) break;
      head[headLength] = static_cast<unsigned char>(c);
    }
  }
};

int CompareKeys(const SortKey& a, const SortKey& b) {
  KeyBytes x(a.value, a.record), y(b.value, b.record);
  for (;;) {
    const int u = x.Next(), v = y.Next();
    if (u != v) return u < v ? -1 : 1;
    if (u < 0) return 0;
  }
}

bool KeyLess(const SortKey& a, const SortKey& b) {
  const std::size_t n = std::min(a.headLength, b.headLength);
  const int c = std::memcmp(a.head.data(), b.head.data(), n);
  if (c != 0) return c < 0;
  // Alike so far: when one key ended inside the head, the shorter one is the smaller.
  if (n < kHead) return a.headLength < b.headLength;
  return CompareKeys(a, b) < 0;
}

// The whole source in memory, read by lines as the reader of puzzle files reads them: a line ends
// at LF, a CR before the LF is dropped, a last line without LF is a line too.
class SourceLines {
 public:
  bool Load(const std::string& name) {
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return false;
    // Straight into one buffer, growing it only when the file has grown meanwhile.
    const std::int64_t length = FileLength(name);
    std::size_t have = 0;
    data_.resize(length > 0 ? static_cast<std::size_t>(length) + 1 : 1 << 16);
    bool ok = true;
    for (;;) {
      const std::size_t room = data_.size() - have;
      const std::size_t got = std::fread(data_.data() + have, 1, room, f);
      have += got;
      if (got < room) {
        ok = !std::ferror(f);
        break;
      }
      data_.resize(data_.size() * 2);
    }
    data_.resize(have);
    std::fclose(f);
    return ok;
  }

  // The number of lines whose first character is "#".
  std::int64_t Headers() const {
    std::int64_t n = 0;
    for (std::size_t at = 0; at < data_.size(); ++at) {
      const char* hit = static_cast<const char*>(std::memchr(data_.data() + at, '#', data_.size() - at));
      if (!hit) break;
      at = static_cast<std::size_t>(hit - data_.data());
      if (at == 0 || data_[at - 1] == '\n') ++n;
    }
    return n;
  }

  bool AtEnd() const { return pos_ >= data_.size(); }
  std::size_t Position() const { return pos_; }
  std::string_view Bytes(std::size_t from, std::size_t to) const {
    return std::string_view(data_).substr(from, to - from);
  }

  // The next line; false at the end. crlf tells whether it ended in CR LF, as the output does.
  bool Next(std::string_view& line, bool& crlf) {
    if (pos_ >= data_.size()) return false;
    const char* begin = data_.data() + pos_;
    const char* nl = static_cast<const char*>(std::memchr(begin, '\n', data_.size() - pos_));
    const char* end = nl ? nl : data_.data() + data_.size();
    pos_ = static_cast<std::size_t>(end - data_.data()) + (nl ? 1 : 0);
    crlf = nl && end > begin && end[-1] == '\r';
    if (end > begin && end[-1] == '\r') --end;
    line = std::string_view(begin, static_cast<std::size_t>(end - begin));
    return true;
  }

 private:
  std::string data_;
  std::size_t pos_ = 0;
};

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
  if (Trim(d.outputFile).empty()) {
    port.MessageOk("Specify output file name");
    return SortResult::Refused;
  }
  if (!FileExists(d.sourceFile)) {
    port.MessageOk("Input file does not exist");
    return SortResult::Refused;
  }
  if (!ConfirmOverwrite(s, d.outputFile)) return SortResult::Refused;
  if (SameFile(d.outputFile, d.sourceFile)) {
    port.MessageOk("Input and output files cannot be same");
    return SortResult::Refused;
  }

  const std::string source = d.sourceFile;
  const std::string output = d.outputFile;
  auto fail = [&] {
    BusyPointer(s, false);
    port.MessageOk("Unable to sort file:\r\n" + source);
    return SortResult::Failed;
  };
  auto cancelled = [&] {
    d.progress.clear();
    changed();
    BusyPointer(s, false);
    return SortResult::Cancelled;
  };

  // 5: are there records at all? The source is read once, and both passes go over it in memory.
  BusyPointer(s, true);
  SourceLines in;
  if (!in.Load(source)) return fail();
  const std::int64_t headers = in.Headers();
  if (headers == 0) {
    BusyPointer(s, false);
    port.MessageOk("There are no puzzles in this file");
    return SortResult::NoPuzzles;
  }

  // 6: every record, read by position, with its key.
  const int criterion = std::clamp(d.criterion, 0, 3);
  const bool random = d.order == 2;
  const bool randomNumbers = criterion == 2 && random;
  if (randomNumbers && !d.renumber) {
    d.renumber = true;  // a random order of numbers always renumbers
    changed();
  }
  KeyStore store;  // the values, and the records that are not written as they stand
  std::vector<SortKey> keys;
  keys.reserve(static_cast<std::size_t>(std::min<std::int64_t>(headers, 1 << 24)));
  std::string lines;  // a record rewritten: each line ending in CR LF, the info line in the current form
  std::vector<std::string_view> parts;
  std::string_view line;
  bool crlf = false;
  while (!in.AtEnd()) {
    const std::size_t start = in.Position();
    parts.clear();
    bool asItStands = true;
    // The header, the title and the info line, then the rows the info line's size asks for; the
    // file may not end before them.
    std::size_t want = 3;
    for (std::size_t k = 0; k < want; ++k) {
      if (!in.Next(line, crlf)) return fail();
      parts.push_back(line);
      asItStands = asItStands && crlf;
      if (k == 2) {
        const bool current = HasInnerBlank(line);
        asItStands = asItStands && current;
        const int size = current ? DigitValue(line[0]) : 5;
        // The reader takes no other sizes either; the rows of such a record cannot be told apart.
        if (size < 3 || size > 9) return fail();
        want += static_cast<std::size_t>(2 * size - 1);
      }
    }
    const std::string info = CurrentInfoLine(parts[2]);

    SortKey key;
    if (asItStands) {
      key.record = in.Bytes(start, in.Position());
    } else {
      lines.clear();
      for (std::size_t k = 0; k < parts.size(); ++k) {
        lines.append(k == 2 ? std::string_view(info) : parts[k]);
        lines += "\r\n";
      }
      key.record = store.Add(lines, {});
    }
    key.headerLength = static_cast<std::uint32_t>(parts[0].size() + 2);

    std::int64_t number = 0;
    if (criterion == 2) {
      if (randomNumbers) {
        s.Rng.ReseedFromClock();
        number = static_cast<std::int64_t>(std::floor(s.Rng.Uniform() * 99999.0)) - 1;
      } else {
        number = ValWhole(parts[0].substr(std::min<std::size_t>(1, parts[0].size())));
      }
    }
    key.value = store.Add(SortKeyPrefix(criterion, parts[1], info, number), {});
    key.MakeHead();
    keys.push_back(key);

    d.progress = DecimalText(static_cast<std::int64_t>(keys.size()));
    changed();
    port.DoEvents();
    if (d.CancelRequested) return cancelled();
  }

  // 7 and 8: the order. Equal keys keep the order of the file, in either direction.
  // The positions are sorted rather than the keys themselves, which are large to move.
  std::vector<std::uint32_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  if (d.order == 1) {
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return KeyLess(keys[b], keys[a]); });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return KeyLess(keys[a], keys[b]); });
  }

  // 9: the numbering.
  std::int64_t next = 0;
  if (d.renumber) {
    next = ValWhole(d.firstNumber);
    if (next < 1) {
      d.firstNumber = "1";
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
  for (const std::uint32_t at : order) {
    const SortKey& key = keys[at];
    ++written;
    d.progress = DecimalText(total - written);
    changed();
    if (d.renumber) {
      buffer.Add("#" + DecimalText(next++) + "\r\n");
      buffer.Add(key.record.substr(key.headerLength));
    } else {
      buffer.Add(key.record);
    }
    port.DoEvents();
    if (d.CancelRequested) return cancelled();
    if (!out.Ok()) return fail();
  }
  buffer.Flush();
  if (!out.Commit()) return fail();

  // 11
  d.progress.clear();
  changed();
  BusyPointer(s, false);
  port.MessageOk(DecimalText(written) + " puzzles sorted to file:\r\n" + output);
  return SortResult::Sorted;
}

}  // namespace melnoka
