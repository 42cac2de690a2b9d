// Reading the records of a file to be sorted: the file mapped into memory, each record's lines
// found by the record scanner and its key made, on several threads for a large file.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include "puzzlefile/sort_keys.h"

namespace melnoka::sorting {

// The source file, mapped into memory and read in place: its records are never copied.
class MappedSource {
 public:
  MappedSource() = default;
  ~MappedSource();
  MappedSource(const MappedSource&) = delete;
  MappedSource& operator=(const MappedSource&) = delete;

  // 0 when mapped, else the errno or kNotRegularFile; a pipe is told apart (isPipe), as it
  // cannot be sorted but could be given by a script. Throws std::bad_alloc when there is no
  // room to map it.
  int Open(const std::string& name, bool& isPipe);

  const char* Data() const { return data_; }
  std::size_t Size() const { return size_; }

 private:
  int fd_ = -1;
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// How reading the records ended.
enum class RecordsRead {
  All,         // every record was read
  Stopped,     // the caller stopped it
  Unreadable,  // the record after those taken cannot be read (the last key, left empty, is its place)
};

// The records of a source with their keys and the store of their legacy info lines.
class SortRecords {
 public:
  // criterion: that of the sort, 0 to 3.
  SortRecords(const char* data, std::size_t size, int criterion) : data_(data), size_(size), criterion_(criterion) {}

  // Every record from `at` (a header line) on, in the order of the file. each(key) is called
  // for every record as it is taken, in file order, and stops the reading when it gives false.
  // Throws std::bad_alloc when memory runs out.
  RecordsRead ReadAll(std::size_t at, const std::function<bool(SortKey&)>& each);

  KeyList& Keys() { return keys_; }
  const std::string& Store() const { return store_; }

 private:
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

  RecordsRead ReadInParts(std::size_t at, const std::function<bool(SortKey&)>& each);
  void ReadPart(Part& part, const std::atomic<bool>& stop) const;
  // The record at `at` (a header line) into key; false when the reader would not read it as one
  // record. Legacy info lines go to `store` in their current form.
  bool ReadRecord(std::size_t at, SortKey& key, std::string& store) const;

  const char* data_;
  std::size_t size_;
  int criterion_;
  KeyList keys_;
  std::string store_;  // the current form of the legacy info lines
};

}  // namespace melnoka::sorting
