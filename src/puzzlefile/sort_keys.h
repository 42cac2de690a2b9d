// The keys of a sort: what each record is ordered by, and how two keys compare (byte by byte,
// ASCII letters folded), with the first bytes of each kept beside it so most comparisons end there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "puzzlefile/record_scanner.h"

namespace melnoka::sorting {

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
  bool valueOnly = false;   // the key is the criterion's value alone (the difficulty)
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

// Sets the criterion's value of a key (at most as many bytes as it holds).
void SetValue(SortKey& key, const std::string& value);

// Orders records by their keys, the heads first: most comparisons end there without reaching
// into the source, which lies all over memory.
class KeyOrder {
 public:
  static constexpr int kHead = 16;

  // shared: the number of bytes every key starts with alike.
  KeyOrder(const char* data, const KeyList& keys, bool byTitle, const std::string& store, std::size_t shared)
      : data_(data), keys_(keys), byTitle_(byTitle), store_(store), shared_(shared) {}

  // Fills in the head of k: its bytes after the shared ones.
  void MakeHead(SortKey& k) const;
  // Below 0, 0 or above 0 as the key of record a sorts before, with or after that of b.
  int Compare(std::uint32_t a, std::uint32_t b) const;
  bool operator()(std::uint32_t a, std::uint32_t b) const { return Compare(a, b) < 0; }

 private:
  const char* data_;
  const KeyList& keys_;
  bool byTitle_;
  const std::string& store_;
  std::size_t shared_;
};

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

// The number of bytes all the keys start with alike (at most `limit`).
std::size_t SharedStart(const char* data, const KeyList& keys, bool byTitle, const std::string& store,
                        std::size_t limit);

}  // namespace melnoka::sorting
