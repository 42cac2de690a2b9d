#include "puzzlefile/record_index.h"

#include <algorithm>
#include <ctime>

#include <sys/stat.h>

#include "puzzlefile/record_scanner.h"

namespace melnoka {

namespace {

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// File times move in steps (a few milliseconds here, seconds on some file systems), so a file
// written within one step of the index being built may have changed unseen: such an index is
// never trusted, and the file is read through again.
constexpr std::int64_t kTimeStepNs = 2'000'000'000;

// Another file under the name, or the same one written since (a write changes its times, an
// append its size too), makes the index stale.
bool Describes(const RecordIndex& index, const struct stat& st) {
  const std::int64_t modified = Nanoseconds(st.st_mtim), changed = Nanoseconds(st.st_ctim);
  return index.Size == st.st_size && index.Device == st.st_dev && index.Inode == st.st_ino &&
         index.ModifiedNs == modified && index.ChangedNs == changed &&
         std::max(modified, changed) + kTimeStepNs < index.BuiltNs;
}

std::int64_t Now() {
  struct timespec t {};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return Nanoseconds(t);
}

}  // namespace

bool OpenIndexed(RecordIndex& index, const std::string& FileName, LineReader& in) {
  struct stat st {};
  if (in.Open(FileName, kRecordReadBuffer) && ::fstat(in.Descriptor(), &st) == 0 && Describes(index, st))
    return true;
  index = RecordIndex{};
  const std::int64_t built = Now();
  // The whole file is read once, with the reader's full buffer.
  if (!in.Open(FileName) || ::fstat(in.Descriptor(), &st) != 0) return false;
  RecordScanner scanner(in);
  std::string_view header;
  while (scanner.NextHeader(header)) index.Offsets.push_back(scanner.HeaderStart());
  index.Count = scanner.Puzzles();
  if (in.Failed()) {
    index = RecordIndex{};
    return false;
  }
  // Taken before the file was read: a change while it was read shows at the next look.
  index.Device = st.st_dev;
  index.Inode = st.st_ino;
  index.Size = st.st_size;
  index.ModifiedNs = Nanoseconds(st.st_mtim);
  index.ChangedNs = Nanoseconds(st.st_ctim);
  index.BuiltNs = built;
  return true;
}

}  // namespace melnoka
