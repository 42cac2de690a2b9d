#include "puzzlefile/record_index.h"

#include <sys/stat.h>

#include "puzzlefile/record_lines.h"

namespace melnoka {

namespace {

std::int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Another file under the name, or the same one written since (a write changes its times, an
// append its size too), makes the index stale.
bool Describes(const RecordIndex& index, const struct stat& st) {
  return index.Size == st.st_size && index.Device == st.st_dev && index.Inode == st.st_ino &&
         index.ModifiedNs == Nanoseconds(st.st_mtim) && index.ChangedNs == Nanoseconds(st.st_ctim);
}

}  // namespace

bool OpenIndexed(RecordIndex& index, const std::string& FileName, LineReader& in) {
  struct stat st {};
  if (in.Open(FileName, kRecordReadBuffer) && ::fstat(in.Descriptor(), &st) == 0 && Describes(index, st))
    return true;
  index = RecordIndex{};
  // The whole file is read once, with the reader's full buffer.
  if (!in.Open(FileName) || ::fstat(in.Descriptor(), &st) != 0) return false;
  std::string_view line;
  while (in.NextLineStartingWith('#', line)) {
    index.Offsets.push_back(in.LineStart());
    if (CountsAsPuzzle(line) && index.Count < INT32_MAX) ++index.Count;
  }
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
  return true;
}

}  // namespace melnoka
