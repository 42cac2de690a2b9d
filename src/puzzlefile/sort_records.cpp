#include "puzzlefile/sort_records.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/record_puzzle.h"
#include "puzzlefile/record_scanner.h"
#include "solver/difficulty.h"
#include "puzzlefile/sorter.h"

namespace melnoka::sorting {

MappedSource::~MappedSource() {
  if (data_) ::munmap(const_cast<char*>(data_), size_);
  if (fd_ >= 0) ::close(fd_);
}

int MappedSource::Open(const std::string& name, bool& isPipe) {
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

RecordsRead SortRecords::ReadAll(std::size_t at, const std::function<bool(SortKey&)>& each) {
  if (size_ >= kPartsFrom) return ReadInParts(at, each);
  const MemoryLines lines(data_, size_);
  while (at < size_) {
    SortKey& key = keys_.Add();
    if (!ReadRecord(at, key, store_)) return RecordsRead::Unreadable;
    // Lines after the rows that are not a header belong to no record (empty lines at the end,
    // notes between records): the reader passes over them too.
    at = lines.HeaderFrom(key.start + key.end);
    if (!each(key)) return RecordsRead::Stopped;
  }
  return RecordsRead::All;
}

RecordsRead SortRecords::ReadInParts(std::size_t at, const std::function<bool(SortKey&)>& each) {
  const unsigned cores = std::thread::hardware_concurrency();
  const std::size_t count = std::clamp<std::size_t>(cores == 0 ? 1 : cores, 1, 8);
  std::vector<Part> parts(count);
  const MemoryLines lines(data_, size_);
  std::size_t begin = at;
  for (std::size_t k = 0; k < count; ++k) {
    parts[k].begin = begin;
    std::size_t end = size_;
    if (k + 1 < count) {
      const std::size_t near = std::max(begin, at + (size_ - at) / count * (k + 1));
      end = near >= size_ ? size_ : lines.HeaderFrom(lines.LineAfter(near));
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
      if (!each(key)) return RecordsRead::Stopped;
    }
    if (part.error) std::rethrow_exception(part.error);
    if (part.failed) {
      keys_.Add();
      return RecordsRead::Unreadable;
    }
    std::vector<SortKey>().swap(part.keys);
  }
  return RecordsRead::All;
}

void SortRecords::ReadPart(Part& part, const std::atomic<bool>& stop) const {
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
      at = MemoryLines(data_, size_).HeaderFrom(key.start + key.end);
    }
  } catch (...) {
    part.error = std::current_exception();
  }
}

// The record the reader takes at `at`: header, title, info line and the rows its size asks
// for. False when the reader would not read it as one record: the file ends first, the size is
// one the board cannot take, or one of its lines starts with "#" (a header to the reader, so
// another record would start inside this one). The value of a random order of numbers is drawn
// by the caller, in the order of the file.
bool SortRecords::ReadRecord(std::size_t at, SortKey& key, std::string& store) const {
  const MemoryLines lines(data_, size_);
  key.start = at;
  bool crlf = true;  // every line ends in CR LF
  std::size_t p = at;
  auto next = [&](std::string_view& line) {
    const std::size_t from = p;
    if (!lines.Line(p, line)) return false;
    crlf = crlf && p - from >= 2 && data_[p - 2] == '\r' && data_[p - 1] == '\n';
    return true;
  };
  std::string_view line;
  next(line);
  std::size_t starts[3] = {};  // the title, the info line, the first row
  std::string_view info;
  std::string_view rows[17];  // kept for the difficulty
  int taken = 0;
  bool inner = false;  // the title or the info line is a header
  const bool whole = ScanRecord(next, [&](std::string_view l) {
    if (taken < 3) {
      starts[taken] = static_cast<std::size_t>(l.data() - data_);
      if (taken < 2 && IsHeader(l)) inner = true;
      if (taken == 1) info = l;
    }
    if (taken >= 2 && taken < 19) rows[taken - 2] = l;
    ++taken;
  });
  if (!whole || inner) return false;
  if (p - at > UINT32_MAX) throw std::bad_alloc();  // a record of more than 4 GB is not kept
  const std::size_t titleAt = starts[0], infoAt = starts[1], rowsAt = starts[2];
  const bool current = HasInnerBlank(info);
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

  if (criterion_ == 4) {
    // The difficulty alone: records of the same one keep their order.
    Puzzle puzzle;
    const int rank = PuzzleFromLines(info, rows, std::min(taken - 2, 17), puzzle) ? RatingRank(RatePuzzle(puzzle)) : 6;
    SetValue(key, std::string(1, static_cast<char>('1' + rank)));
    key.valueOnly = true;
  } else if (criterion_ != 0) {
    std::int64_t number = 0;
    if (criterion_ == 2) {
      const std::string_view header(data_ + at, TextEnd(data_, at, titleAt) - at);
      number = ValWhole(header.substr(std::min<std::size_t>(1, header.size())));
    }
    SetValue(key, SortKeyPrefix(criterion_, {}, current ? info : std::string_view(currentInfo), number));
  }
  return true;
}

}  // namespace melnoka::sorting
