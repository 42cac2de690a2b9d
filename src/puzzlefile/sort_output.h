// Writing the sorted file: the records in their new order, straight from the mapped source,
// gathered into large aligned pieces; records not in the sorted form are rewritten on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_file.h"
#include "puzzlefile/sort_keys.h"

namespace melnoka::sorting {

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

// Writes the record of key from the source data from its byte `from` on (0, or the title when
// the header is renumbered): as it stands when it is in the sorted form (CR LF line ends, the
// current info line), else rewritten into that form.
void WriteRecord(OutputPieces& pieces, const char* data, const SortKey& key, std::size_t from,
                 const std::string& store);

}  // namespace melnoka::sorting
