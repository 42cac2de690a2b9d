#include "puzzlefile/sorter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <new>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/busy.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/writer.h"

namespace melnoka {

namespace fs = std::filesystem;

namespace {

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

// The high bit of each of the eight bytes of w that is a LF, and of no other.
constexpr std::uint64_t LineFeeds(std::uint64_t w) {
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL, kLf = 0x0a0a0a0a0a0a0a0aULL;
  const std::uint64_t x = w ^ kLf;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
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

// The source file, mapped into memory and read in place: its records are never copied.
class MappedSource {
 public:
  MappedSource() = default;
  ~MappedSource() {
    if (data_) ::munmap(const_cast<char*>(data_), size_);
    if (fd_ >= 0) ::close(fd_);
  }
  MappedSource(const MappedSource&) = delete;
  MappedSource& operator=(const MappedSource&) = delete;

  // 0 when mapped, else the errno or kNotRegularFile; a pipe is told apart (isPipe), as it
  // cannot be sorted but could be given by a script. Throws std::bad_alloc when there is no
  // room to map it.
  int Open(const std::string& name, bool& isPipe) {
    isPipe = false;
    // Opened without waiting, so a named pipe nobody writes to cannot hold the sort.
    fd_ = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return errno;
    struct stat st;
    if (::fstat(fd_, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) {
      isPipe = S_ISFIFO(st.st_mode);
      return kNotRegularFile;
    }
    if (st.st_size == 0) return 0;
    if (static_cast<std::uint64_t>(st.st_size) > SIZE_MAX) return ENOMEM;
    size_ = static_cast<std::size_t>(st.st_size);
    void* at = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, 0);
    if (at == MAP_FAILED) {
      size_ = 0;
      if (errno == ENOMEM || errno == EAGAIN) throw std::bad_alloc();
      return errno;
    }
    data_ = static_cast<const char*>(at);
    return 0;
  }

  const char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  int fd_ = -1;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// Asks for memory that is about to be read, where the compiler can: the records and their keys
// are visited in an order the processor cannot guess.
inline void Prefetch(const void* at) {
#if defined(__GNUC__)
  __builtin_prefetch(at);
#else
  (void)at;
#endif
}
constexpr std::size_t kAhead = 8;  // records looked ahead

// Where the line starting at `at` ends: the offset after its LF, or the end of the data.
std::size_t NextLine(const char* data, std::size_t size, std::size_t at) {
  const void* nl = std::memchr(data + at, '\n', size - at);
  return nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - data) + 1 : size;
}

// The first byte after the text of the line [at, next): its LF and a CR before it are not text.
std::size_t TextEnd(const char* data, std::size_t at, std::size_t next) {
  if (next > at && data[next - 1] == '\n') --next;
  if (next > at && data[next - 1] == '\r') --next;
  return next;
}

constexpr std::size_t kNoRows = SIZE_MAX;

// Passes `count` row lines from `at` and gives the start of the line after them; kNoRows when the
// file ends first or one of them starts with "#". crlf is cleared unless each ends in CR LF.
// The rows are short and many, so their line ends are found eight bytes at a time.
std::size_t PassRows(const char* data, std::size_t size, std::size_t at, int count, bool& crlf) {
  if (count <= 0) return at;
  if (at >= size || data[at] == '#') return kNoRows;
  std::size_t lineStart = at;
  // One line end at q: false when the rows are over or the next one cannot be a row.
  auto lineEnd = [&](std::size_t q, std::size_t& result) {
    crlf = crlf && q > lineStart && data[q - 1] == '\r';
    lineStart = q + 1;
    if (--count == 0) {
      result = lineStart;
      return false;
    }
    if (lineStart >= size || data[lineStart] == '#') {
      result = kNoRows;
      return false;
    }
    return true;
  };
  std::size_t i = at, result = kNoRows;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, data + i, 8);
    std::uint64_t m = LineFeeds(w);
    while (m != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(m) : 63 - std::countl_zero(m);
      m &= ~(std::uint64_t{0x80} << (bit & ~7));
      const std::size_t byte = static_cast<std::size_t>(std::endian::native == std::endian::little ? bit >> 3 : 7 - (bit >> 3));
      if (!lineEnd(i + byte, result)) return result;
    }
  }
  for (; i < size; ++i)
    if (data[i] == '\n' && !lineEnd(i, result)) return result;
  // The file ends inside the last row: a line all the same, without a line end.
  if (count == 1 && lineStart < size) {
    crlf = false;
    return size;
  }
  return kNoRows;
}

// The first line at or after `at` (the start of a line) that starts with "#" (a header line),
// or size.
std::size_t NextHeader(const char* data, std::size_t size, std::size_t at) {
  if (at >= size || data[at] == '#') return std::min(at, size);
  for (++at; at < size; ++at) {
    const void* hit = std::memchr(data + at, '#', size - at);
    if (!hit) return size;
    at = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    if (data[at - 1] == '\n') return at;
  }
  return size;
}

// One record of the source and what its key is made of. The key is the criterion's value, a
// CR, and the record's lines (the info line in its current form) with a CR between them; the
// last row ends the key, so a record whose last row is a prefix of another's sorts first.
struct SortKey {
  std::uint64_t start = 0;  // the header's first byte in the source
  // From start on: the title line, the info line, the first row, the end of the last row's line.
  std::uint32_t titleAt = 0, infoAt = 0, rowsAt = 0, end = 0;
  std::uint32_t legacyAt = 0;  // the current form of a legacy info line, in the sorter's text store
  std::uint16_t legacyLength = 0;
  bool legacy = false;      // the info line is the legacy one
  bool asItStands = false;  // every line ends in CR LF and the info line is current: written as it is
  std::uint8_t valueLength = 0;
  char value[12] = {};  // the criterion's value; the title itself (not kept here) for criterion 0
  // The bytes of the key after those all keys share, as they compare: 16 of them in two words,
  // the first byte highest, and how many there were (fewer when the key ended).
  std::uint8_t headLength = 0;
  std::uint64_t headHigh = 0, headLow = 0;
};

// The records' keys, in blocks that never move as the list grows.
class KeyList {
 public:
  static constexpr std::size_t kShift = 12, kBlock = std::size_t{1} << kShift;
  SortKey& operator[](std::size_t i) { return blocks_[i >> kShift][i & (kBlock - 1)]; }
  const SortKey& operator[](std::size_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }
  std::size_t size() const { return size_; }
  SortKey& Add() {
    if ((size_ & (kBlock - 1)) == 0) blocks_.push_back(std::make_unique<SortKey[]>(kBlock));
    return (*this)[size_++];
  }

 private:
  std::vector<std::unique_ptr<SortKey[]>> blocks_;
  std::size_t size_ = 0;
};

// The folded bytes of one record's key, one at a time.
class KeyBytes {
 public:
  KeyBytes(const char* data, const SortKey& k, bool byTitle, const std::string& store)
      : data_(data + k.start), key_(k) {
    if (byTitle) {
      Set(data_ + k.titleAt, data_ + TextEnd(data_, k.titleAt, k.infoAt), false);
    } else {
      Set(k.value, k.value + k.valueLength, false);
    }
    legacyText_ = k.legacy ? store.data() + k.legacyAt : nullptr;
  }
  // The next byte, or -1 at the end.
  int Next() {
    for (;;) {
      if (p_ < end_) {
        const char c = *p_++;
        if (raw_ && c == '\n') {
          // A line end: one CR between the lines, whether the line ended in CR LF or in LF.
          const bool afterCr = p_ - 2 >= rawStart_ && p_[-2] == '\r';
          if (afterCr) continue;
          return '\r';
        }
        return kFold.to[static_cast<unsigned char>(c)];
      }
      switch (part_++) {
        case 0:
          return '\r';
        case 1:  // the header and title lines
          Set(data_, data_ + key_.infoAt, true);
          break;
        case 2:  // the info line's text
          if (legacyText_) {
            Set(legacyText_, legacyText_ + key_.legacyLength, false);
          } else {
            Set(data_ + key_.infoAt, data_ + TextEnd(data_, key_.infoAt, key_.rowsAt), false);
          }
          break;
        case 3:
          return '\r';
        case 4:  // the rows, up to the text of the last one
          Set(data_ + key_.rowsAt, data_ + TextEnd(data_, key_.rowsAt, key_.end), true);
          break;
        default:
          part_ = 5;
          return -1;
      }
    }
  }

  // Passes, in both, the bytes ahead that are the same in both and cannot differ once folded:
  // eight at a time, in the same kind of part, with no line end among them (the one place
  // where equal bytes may still give different key bytes).
  static void PassAlike(KeyBytes& u, KeyBytes& v) {
    if (u.raw_ != v.raw_ || u.part_ != v.part_) return;
    while (u.end_ - u.p_ >= 8 && v.end_ - v.p_ >= 8) {
      std::uint64_t a, b;
      std::memcpy(&a, u.p_, 8);
      std::memcpy(&b, v.p_, 8);
      if (a != b) return;
      if (u.raw_ && LineFeeds(a) != 0) return;
      u.p_ += 8;
      v.p_ += 8;
    }
  }

 private:
  void Set(const char* b, const char* e, bool raw) {
    p_ = rawStart_ = b;
    end_ = e;
    raw_ = raw;
  }
  const char* data_;
  const SortKey& key_;
  const char* legacyText_ = nullptr;
  const char* p_ = nullptr;
  const char* end_ = nullptr;
  const char* rawStart_ = nullptr;
  bool raw_ = false;
  int part_ = 0;
};

// Orders records by their keys, the heads first: most comparisons end there without reaching
// into the source, which lies all over memory.
class KeyOrder {
 public:
  static constexpr int kHead = 16;

  // shared: the number of bytes every key starts with alike.
  KeyOrder(const char* data, const KeyList& keys, bool byTitle, const std::string& store, std::size_t shared)
      : data_(data), keys_(keys), byTitle_(byTitle), store_(store), shared_(shared) {}

  KeyBytes Bytes(const SortKey& k) const { return KeyBytes(data_, k, byTitle_, store_); }

  // Fills in the head of k: its bytes after the shared ones.
  void MakeHead(SortKey& k) const {
    KeyBytes bytes = Bytes(k);
    for (std::size_t i = 0; i < shared_; ++i) bytes.Next();
    k.headHigh = k.headLow = 0;
    for (k.headLength = 0; k.headLength < kHead; ++k.headLength) {
      const int c = bytes.Next();
      if (c < 0) break;
      std::uint64_t& word = k.headLength < 8 ? k.headHigh : k.headLow;
      word |= static_cast<std::uint64_t>(c) << (8 * (7 - k.headLength % 8));
    }
  }

  // Below 0, 0 or above 0 as the key of record a sorts before, with or after that of b.
  int Compare(std::uint32_t a, std::uint32_t b) const {
    const SortKey& x = keys_[a];
    const SortKey& y = keys_[b];
    // A key that ended inside its head has zeros after its end, so the words order it before
    // every longer one, or tie with it only when the longer one goes on with zeros: then the
    // shorter is the smaller.
    if (x.headHigh != y.headHigh) return x.headHigh < y.headHigh ? -1 : 1;
    if (x.headLow != y.headLow) return x.headLow < y.headLow ? -1 : 1;
    if (x.headLength != y.headLength) return x.headLength < y.headLength ? -1 : 1;
    if (x.headLength < kHead) return 0;
    // The same bytes throughout (a record that is in the file twice): the same key.
    if (x.end == y.end && x.legacy == y.legacy && x.valueLength == y.valueLength &&
        std::memcmp(x.value, y.value, x.valueLength) == 0 &&
        std::memcmp(data_ + x.start, data_ + y.start, x.end) == 0 &&
        (!x.legacy || (x.legacyLength == y.legacyLength &&
                       std::memcmp(store_.data() + x.legacyAt, store_.data() + y.legacyAt, x.legacyLength) == 0)))
      return 0;
    // From the start: the bytes every key shares and the heads are passed quickly, as alike.
    KeyBytes u = Bytes(x), v = Bytes(y);
    for (;;) {
      KeyBytes::PassAlike(u, v);
      const int p = u.Next(), q = v.Next();
      if (p != q) return p < q ? -1 : 1;
      if (p < 0) return 0;
    }
  }
  bool operator()(std::uint32_t a, std::uint32_t b) const { return Compare(a, b) < 0; }

 private:
  const char* data_;
  const KeyList& keys_;
  bool byTitle_;
  const std::string& store_;
  std::size_t shared_;
};

// The number of bytes all the keys start with alike (at most `limit`).
// Runs work(begin, end) over the ranges of [0, n) on several threads when n is large, else
// over all of it at once. The work must not throw.
template <class Work>
void InRanges(std::size_t n, const Work& work) {
  constexpr std::size_t kAlone = 16384;  // below this many, threads cost more than they give
  const unsigned cores = std::thread::hardware_concurrency();
  const std::size_t count = n < kAlone ? 1 : std::clamp<std::size_t>(cores == 0 ? 1 : cores, 1, 8);
  std::vector<std::thread> threads;
  if (count > 1) {
    try {
      threads.reserve(count - 1);
    } catch (...) {
      work(std::size_t{0}, n);
      return;
    }
  }
  for (std::size_t k = 1; k < count; ++k) {
    const std::size_t begin = n / count * k, end = k + 1 == count ? n : n / count * (k + 1);
    try {
      threads.emplace_back([&work, begin, end] { work(begin, end); });
    } catch (...) {
      work(begin, end);  // no thread to be had: done here
    }
  }
  work(std::size_t{0}, count == 1 ? n : n / count);
  for (std::thread& t : threads) t.join();
}

std::size_t SharedStart(const char* data, const KeyList& keys, bool byTitle, const std::string& store,
                        std::size_t limit) {
  if (keys.size() < 2) return 0;
  std::vector<int> first;
  KeyBytes f(data, keys[0], byTitle, store);
  for (std::size_t i = 0; i < limit; ++i) {
    const int c = f.Next();
    if (c < 0) break;
    first.push_back(c);
  }
  std::atomic<std::size_t> shared{first.size()};
  InRanges(keys.size(), [&](std::size_t begin, std::size_t end) {
    std::size_t alike = shared.load();
    for (std::size_t k = std::max<std::size_t>(begin, 1); k < end && alike > 0; ++k) {
      KeyBytes b(data, keys[k], byTitle, store);
      std::size_t i = 0;
      while (i < alike && b.Next() == first[i]) ++i;
      alike = i;
    }
    std::size_t now = shared.load();
    while (alike < now && !shared.compare_exchange_weak(now, alike)) {
    }
  });
  return shared.load();
}

// The sorted output, gathered in a buffer of fixed size and written from there in large
// pieces. Each piece lies in the buffer at the same distance from a 64-byte boundary as in the
// file: the kernel then copies it into the file's pages several times faster than the records
// straight from the source, which lie at any distance.
class OutputPieces {
 public:
  explicit OutputPieces(AtomicFileWriter& out) : out_(out), copied_(std::make_unique<char[]>(kCopied + 2 * kAlign)) {
    base_ = copied_.get() + (kAlign - reinterpret_cast<std::uintptr_t>(copied_.get()) % kAlign) % kAlign;
  }
  void FromSource(const char* at, std::size_t n) { Copied(std::string_view(at, n)); }
  void Copied(std::string_view bytes) {
    if (bytes.empty()) return;
    char* at = Room(bytes.size());
    if (!at) {  // a line longer than the buffer goes out on its own
      out_.Write(bytes);
      sent_ += bytes.size();
      start_ = used_ = sent_ % kAlign;
      return;
    }
    std::memcpy(at, bytes.data(), bytes.size());
    Took(bytes.size());
  }
  // Room in the buffer for n bytes that are to be copied there, or nullptr when n is more
  // than it holds (then nothing is waiting in it). Took(k) then takes the first k of them.
  char* Room(std::size_t n) {
    if (used_ + n > kCopied + kAlign) Flush();
    return used_ + n <= kCopied + kAlign ? base_ + used_ : nullptr;
  }
  void Took(std::size_t n) { used_ += n; }
  void Flush() {
    if (used_ > start_) {
      out_.Write(std::string_view(base_ + start_, used_ - start_));
      sent_ += used_ - start_;
    }
    start_ = used_ = sent_ % kAlign;
  }

 private:
  static constexpr std::size_t kCopied = 1024 * 1024;
  static constexpr std::size_t kAlign = 64;
  AtomicFileWriter& out_;
  std::unique_ptr<char[]> copied_;
  char* base_ = nullptr;  // the first 64-byte boundary in copied_
  std::size_t start_ = 0, used_ = 0;  // the bytes waiting: [start_, used_) of base_
  std::uint64_t sent_ = 0;           // handed to the writer so far
};

// How a sort ended when it did not sort: the result and the message's reason line (empty for
// none).
struct SortFailure {
  SortResult result;
  std::string reason;
};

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

namespace {

// The sort itself, from reading the source to the output in place. Throws std::bad_alloc when
// memory runs out; any other end that is not a success comes back as a SortFailure.
class Sorting {
 public:
  Sorting(ProgramState& s, SortDialogState& d, AtomicFileWriter& out) : s_(s), d_(d), out_(out) {}

  // Sorted when the output is in place; otherwise what went wrong.
  SortFailure Run() {
    bool isPipe = false;
    const int opened = in_.Open(d_.sourceFile, isPipe);
    if (opened != 0) {
      if (isPipe) return {SortResult::Failed, "It is a pipe: sorting needs a file that can be read twice"};
      return {SortResult::Failed, FailureReason(opened)};
    }
    data_ = in_.Data();
    size_ = in_.Size();
    std::size_t at = size_ == 0 ? 0 : NextHeader(data_, size_, 0);
    if (at >= size_) return {SortResult::NoPuzzles, ""};

    // 6: every record the reader sees by its position, with its key.
    criterion_ = std::clamp(d_.criterion, 0, 3);
    const bool randomNumbers = criterion_ == 2 && d_.order == 2;
    if (randomNumbers && !d_.renumber) {
      d_.renumber = true;  // a random order of numbers always renumbers
      Changed();
    }
    if (size_ >= kPartsFrom) {
      if (std::optional<SortFailure> end = ReadInParts(at, randomNumbers)) return *end;
    } else {
      while (at < size_) {
        SortKey& key = keys_.Add();
        if (!ReadRecord(at, key, store_)) return ReadFailure();
        if (randomNumbers) DrawNumber(key);
        // Lines after the rows that are not a header belong to no record (empty lines at the
        // end, notes between records): the reader passes over them too.
        at = NextHeader(data_, size_, key.start + key.end);
        if (!Read()) return {SortResult::Cancelled, ""};
      }
    }
    if (keys_.size() > UINT32_MAX) throw std::bad_alloc();  // positions are kept in 32 bits

    // 7 and 8: the order. Equal keys keep the order of the file; descending walks the
    // ascending order from its end, so equal keys come out in reverse file order.
    const bool byTitle = criterion_ == 0;
    const KeyOrder less(data_, keys_, byTitle, store_, SharedStart(data_, keys_, byTitle, store_, 4096));
    // The positions are sorted with the first bytes of their heads beside them, so most
    // comparisons never leave this array; equal keys go by their position, which keeps the order
    // of the file as a stable sort would.
    struct Slot {
      std::uint64_t high;
      std::uint32_t at;
    };
    std::vector<Slot> slots(keys_.size());
    InRanges(keys_.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) {
        if (i + kAhead < end) Prefetch(data_ + keys_[i + kAhead].start);
        less.MakeHead(keys_[i]);
        slots[i] = {keys_[i].headHigh, static_cast<std::uint32_t>(i)};
      }
    });
    std::sort(slots.begin(), slots.end(), [&less](const Slot& a, const Slot& b) {
      if (a.high != b.high) return a.high < b.high;
      const int c = less.Compare(a.at, b.at);
      return c != 0 ? c < 0 : a.at < b.at;
    });
    if (d_.order == 1) std::reverse(slots.begin(), slots.end());

    // 9: the numbering.
    std::int64_t next = 0;
    if (d_.renumber) {
      next = ValWhole(d_.firstNumber);
      if (next < 1) {
        d_.firstNumber = "1";
        Changed();
        next = 1;
      }
    }

    // 10: the output, straight from the source.
    OutputPieces pieces(out_);
    std::int64_t written = 0;
    const std::int64_t total = static_cast<std::int64_t>(keys_.size());
    for (std::size_t j = 0; j < slots.size(); ++j) {
      // The keys further ahead, the records' bytes nearer: both lie anywhere in memory.
      if (j + 2 * kAhead < slots.size()) Prefetch(&keys_[slots[j + 2 * kAhead].at]);
      if (j + kAhead < slots.size()) {
        const SortKey& ahead = keys_[slots[j + kAhead].at];
        for (std::size_t b = 0; b < ahead.end; b += 64) Prefetch(data_ + ahead.start + b);
      }
      const SortKey& key = keys_[slots[j].at];
      ++written;
      d_.progress = DecimalText(total - written);
      Changed();
      std::size_t from = 0;
      if (d_.renumber) {
        pieces.Copied("#" + DecimalText(next++) + "\r\n");
        from = key.titleAt;
      }
      if (key.asItStands) {
        pieces.FromSource(data_ + key.start + from, key.end - from);
      } else {
        WriteRewritten(pieces, key, from);
      }
      s_.port().DoEvents();
      if (d_.CancelRequested) return {SortResult::Cancelled, ""};
      if (!out_.Ok()) return OutputFailure();
    }
    pieces.Flush();
    if (!out_.Commit()) return OutputFailure();
    written_ = written;
    return {SortResult::Sorted, ""};
  }

  std::int64_t Written() const { return written_; }

 private:
  void Changed() {
    if (d_.Changed) d_.Changed();
  }

  SortFailure OutputFailure() const {
    // A name that was free when the sort began and is taken now: the other file is kept, and
    // the sort is refused as one to an existing file is.
    const SortResult result = out_.Error() == EEXIST ? SortResult::Refused : SortResult::Failed;
    return {result, d_.outputFile + ": " + FailureReason(out_.Error())};
  }

  SortFailure ReadFailure() const {
    return {SortResult::Failed, "Error reading puzzle#" + WithBlank(static_cast<std::int64_t>(keys_.size()))};
  }

  // Says that one more record was read; false when the sort is to stop there.
  bool Read() {
    d_.progress = DecimalText(static_cast<std::int64_t>(keys_.size()));
    Changed();
    s_.port().DoEvents();
    return !d_.CancelRequested;
  }

  // From this size on the records are read on several threads, in parts that start at header
  // lines. Every line after a header is one that does not start with "#" (else the record
  // could not be read), so a record never runs into the next part: each part reads exactly
  // the records the file read from its start would give, and they are taken over in order,
  // each said as read as it would have been.
  static constexpr std::size_t kPartsFrom = 4 * 1024 * 1024;

  struct Part {
    std::size_t begin = 0, end = 0;
    std::vector<SortKey> keys;
    std::string store;          // the current form of its legacy info lines
    bool failed = false;        // the record after its keys cannot be read
    std::exception_ptr error;   // or reading it ran out of memory
  };

  // The records from `at` on, read in parts; nothing when all of them were read.
  std::optional<SortFailure> ReadInParts(std::size_t at, bool randomNumbers) {
    const unsigned cores = std::thread::hardware_concurrency();
    const std::size_t count = std::clamp<std::size_t>(cores == 0 ? 1 : cores, 1, 8);
    std::vector<Part> parts(count);
    std::size_t begin = at;
    for (std::size_t k = 0; k < count; ++k) {
      parts[k].begin = begin;
      std::size_t end = size_;
      if (k + 1 < count) {
        const std::size_t near = std::max(begin, at + (size_ - at) / count * (k + 1));
        end = near >= size_ ? size_ : NextHeader(data_, size_, NextLine(data_, size_, near));
      }
      parts[k].end = end;
      begin = end;
    }
    std::atomic<bool> stop{false};
    // Whatever way this ends, the threads are told to stop and waited for.
    struct Readers {
      std::atomic<bool>& stop;
      std::vector<std::thread> threads;
      ~Readers() {
        stop.store(true);
        for (std::thread& t : threads)
          if (t.joinable()) t.join();
      }
    } readers{stop, {}};
    readers.threads.reserve(count);
    try {
      for (Part& part : parts) readers.threads.emplace_back([this, &part, &stop] { ReadPart(part, stop); });
    } catch (const std::system_error&) {
      // No more threads to be had: the parts without one are read here, in their turn.
    }

    for (std::size_t k = 0; k < count; ++k) {
      Part& part = parts[k];
      if (k < readers.threads.size())
        readers.threads[k].join();
      else
        ReadPart(part, stop);
      if (store_.size() + part.store.size() > UINT32_MAX) throw std::bad_alloc();
      const std::uint32_t shift = static_cast<std::uint32_t>(store_.size());
      store_ += part.store;
      for (const SortKey& read : part.keys) {
        SortKey& key = keys_.Add();
        key = read;
        if (key.legacy) key.legacyAt += shift;
        if (randomNumbers) DrawNumber(key);
        if (!Read()) return SortFailure{SortResult::Cancelled, ""};
      }
      if (part.error) std::rethrow_exception(part.error);
      if (part.failed) {
        keys_.Add();
        return ReadFailure();
      }
      std::vector<SortKey>().swap(part.keys);
    }
    return std::nullopt;
  }

  void ReadPart(Part& part, const std::atomic<bool>& stop) const {
    try {
      std::size_t at = part.begin;
      while (at < part.end && !stop.load(std::memory_order_relaxed)) {
        SortKey key;
        if (!ReadRecord(at, key, part.store)) {
          part.failed = true;
          return;
        }
        // Room for as many records as the part holds were they all as long as its first: most
        // files never need more, and the list then never moves.
        if (part.keys.empty()) part.keys.reserve((part.end - part.begin) / std::max<std::size_t>(key.end, 1) * 9 / 8 + 16);
        part.keys.push_back(key);
        at = NextHeader(data_, size_, key.start + key.end);
      }
    } catch (...) {
      part.error = std::current_exception();
    }
  }

  // A random number as the key's value.
  void DrawNumber(SortKey& key) {
    s_.Rng.ReseedFromClock();
    SetValue(key, SortKeyPrefix(2, {}, {}, static_cast<std::int64_t>(std::floor(s_.Rng.Uniform() * 99999.0)) - 1));
  }

  static void SetValue(SortKey& key, const std::string& value) {
    key.valueLength = static_cast<std::uint8_t>(std::min(value.size(), sizeof key.value));
    std::memcpy(key.value, value.data(), key.valueLength);
  }

  // The record at `at` (a header line): header, title, info line and the rows its size asks
  // for. False when the reader would not read it as one record: the file ends first, the size
  // is one the board cannot take, or one of its lines starts with "#" (a header to the reader,
  // so another record would start inside this one).
  // Legacy info lines go to `store` in their current form. The value of a random order of
  // numbers is drawn afterwards (DrawNumber), in the order of the file.
  bool ReadRecord(std::size_t at, SortKey& key, std::string& store) const {
    key.start = at;
    bool crlf = true;
    std::size_t p = at;
    // Passes the line at p; false when there is none, or it is a header and passing it is
    // not allowed.
    auto pass = [&](bool headerAllowed) {
      if (p >= size_ || (!headerAllowed && data_[p] == '#')) return false;
      const std::size_t q = NextLine(data_, size_, p);
      crlf = crlf && q - p >= 2 && data_[q - 2] == '\r' && data_[q - 1] == '\n';
      p = q;
      return true;
    };
    pass(true);
    const std::size_t titleAt = p;
    if (!pass(false)) return false;
    const std::size_t infoAt = p;
    if (!pass(false)) return false;
    const std::size_t rowsAt = p;
    const std::string_view info(data_ + infoAt, TextEnd(data_, infoAt, rowsAt) - infoAt);
    const bool current = HasInnerBlank(info);
    const int n = current ? DigitValue(info[0]) : 5;
    // The reader takes no other sizes either; the rows of such a record cannot be told apart.
    if (n < 3 || n > 9) return false;
    p = PassRows(data_, size_, p, 2 * n - 1, crlf);
    if (p == kNoRows) return false;
    if (p - at > UINT32_MAX) throw std::bad_alloc();  // a record of more than 4 GB is not kept
    key.titleAt = static_cast<std::uint32_t>(titleAt - at);
    key.infoAt = static_cast<std::uint32_t>(infoAt - at);
    key.rowsAt = static_cast<std::uint32_t>(rowsAt - at);
    key.end = static_cast<std::uint32_t>(p - at);
    key.legacy = !current;
    key.asItStands = crlf && current;
    std::string currentInfo;
    if (!current) {
      currentInfo = CurrentInfoLine(info);
      if (currentInfo.size() > UINT16_MAX || store.size() > UINT32_MAX) throw std::bad_alloc();
      key.legacyAt = static_cast<std::uint32_t>(store.size());
      key.legacyLength = static_cast<std::uint16_t>(currentInfo.size());
      store += currentInfo;
    }

    if (criterion_ != 0) {
      std::int64_t number = 0;
      if (criterion_ == 2) {
        const std::string_view header(data_ + at, TextEnd(data_, at, titleAt) - at);
        number = ValWhole(header.substr(std::min<std::size_t>(1, header.size())));
      }
      SetValue(key, SortKeyPrefix(criterion_, {}, current ? info : std::string_view(currentInfo), number));
    }
    return true;
  }

  // The lines [first, stop) with CR LF line ends, into `out` (room for twice as many bytes and
  // two more); gives the end of what was written. A line is its text without the LF and a CR
  // right before it, so a CR is put in before each LF that has none, and the last line gets
  // the line end it lacks. The lines are short: eight bytes are looked at together.
  static char* WithCrLf(const char* first, const char* stop, char* out) {
    const char* src = first;
    char* o = out;
    auto lineEnd = [&] {
      if (src == first || src[-1] != '\r') *o++ = '\r';
      *o++ = '\n';
      ++src;
    };
    if constexpr (std::endian::native == std::endian::little) {
      // Eight bytes are stored at once, of which those before a LF are kept: there is room, as
      // at most one byte has been added for each one read.
      while (stop - src >= 8) {
        std::uint64_t w;
        std::memcpy(&w, src, 8);
        std::memcpy(o, &w, 8);
        const std::uint64_t m = LineFeeds(w);
        if (m == 0) {
          src += 8;
          o += 8;
          continue;
        }
        const std::size_t before = static_cast<std::size_t>(std::countr_zero(m)) >> 3;
        src += before;
        o += before;
        lineEnd();
      }
    }
    while (src < stop) {
      if (*src == '\n') {
        lineEnd();
      } else {
        *o++ = *src++;
      }
    }
    if (stop > first && stop[-1] != '\n') {
      if (stop[-1] != '\r') *o++ = '\r';
      *o++ = '\n';
    }
    return o;
  }

  // A record that is not written as it stands: each line with CR LF, the info line in the
  // current form. Its lines are copied, so the record goes out as one piece rather than two for
  // each of its lines.
  void WriteRewritten(OutputPieces& pieces, const SortKey& key, std::size_t from) const {
    const char* base = data_ + key.start;
    // Most such records have LF line ends alone: they are copied into the buffer in one go,
    // each line end becoming CR LF (at most twice the bytes).
    char* out = key.legacy ? nullptr : pieces.Room(2 * (key.end - from) + 2);
    if (out) {
      pieces.Took(static_cast<std::size_t>(WithCrLf(base + from, base + key.end, out) - out));
      return;
    }
    std::size_t at = from;
    while (at < key.end) {
      const std::size_t next = NextLine(base, key.end, at);
      if (at == key.infoAt && key.legacy) {
        pieces.Copied(std::string_view(store_.data() + key.legacyAt, key.legacyLength));
      } else {
        pieces.Copied(std::string_view(base + at, TextEnd(base, at, next) - at));
      }
      pieces.Copied("\r\n");
      at = next;
    }
  }

  ProgramState& s_;
  SortDialogState& d_;
  AtomicFileWriter& out_;
  MappedSource in_;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
  int criterion_ = 0;
  KeyList keys_;
  std::string store_;  // the current form of the legacy info lines
  std::int64_t written_ = 0;
};

}  // namespace

namespace {

SortResult SortChecked(ProgramState& s, SortDialogState& d) {
  UserPort& port = s.port();

  // 1 to 4: the checks that leave the dialog open for correction.
  if (Trim(d.outputFile).empty()) {
    port.MessageOk("Specify output file name");
    return SortResult::Refused;
  }
  if (!FileExists(d.sourceFile)) {
    port.MessageOk("Input file does not exist");
    return SortResult::Refused;
  }
  // A name that is free now is only ever created: were another file to take it meanwhile,
  // nobody would have been asked about replacing that one.
  const TargetMode mode = TargetModeNow(d.outputFile);
  if (!ConfirmOverwrite(s, d.outputFile)) return SortResult::Refused;
  if (SameFile(d.outputFile, d.sourceFile)) {
    port.MessageOk("Input and output files cannot be same");
    return SortResult::Refused;
  }

  const std::string source = d.sourceFile;
  const std::string output = d.outputFile;
  // Room for the message is made before the sort, so it can be said however the sort ends.
  std::string message;
  message.reserve(source.size() + 2 * output.size() + 256);
  SortFailure end{SortResult::Failed, ""};
  std::int64_t written = 0;
  BusyPointer(s, true);
  {
    // The output is opened first, so one that cannot be written is refused before the work.
    AtomicFileWriter out(output, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, mode, true});
    if (!out.Ok()) {
      end = {out.Error() == EEXIST ? SortResult::Refused : SortResult::Failed, output + ": " + FailureReason(out.Error())};
    } else {
      Sorting sorting(s, d, out);
      end = sorting.Run();
      written = sorting.Written();
    }
  }
  BusyPointer(s, false);

  switch (end.result) {
    case SortResult::Sorted:
      // 11
      d.progress.clear();
      if (d.Changed) d.Changed();
      message += DecimalText(written);
      message += " puzzles sorted to file:\r\n";
      message += output;
      port.MessageOk(message);
      break;
    case SortResult::NoPuzzles:
      port.MessageOk("There are no puzzles in this file");
      break;
    case SortResult::Cancelled:
      d.progress.clear();
      if (d.Changed) d.Changed();
      break;
    default:
      message += "Unable to sort file:\r\n";
      message += source;
      if (!end.reason.empty()) {
        message += "\r\n";
        message += end.reason;
      }
      port.MessageOk(message);
      break;
  }
  return end.result;
}

}  // namespace

SortResult SortPuzzleFile(ProgramState& s, SortDialogState& d) {
  try {
    return SortChecked(s, d);
  } catch (const std::bad_alloc&) {
    // Everything the sort held (its output file too, which never got a name) is given back by
    // now, so the message can be made.
    BusyPointer(s, false);
    s.port().MessageOk("Unable to sort file:\r\n" + d.sourceFile + "\r\n" + d.outputFile + ": " + FailureReason(ENOMEM));
    return SortResult::Failed;
  }
}

}  // namespace melnoka
