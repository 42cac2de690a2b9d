#include "cli/file_chunks.h"

#include <string_view>

#include "core/text_file.h"
#include "puzzlefile/record_scanner.h"

namespace melnoka::cli {

std::vector<std::int64_t> ChunkStarts(int fd, std::int64_t size) {
  std::vector<std::int64_t> starts{0};
  LineReader in;
  std::string_view line;
  for (std::int64_t at = kChunkBytes; at < size;) {
    // The line that holds the byte before is passed: a header after it starts at or after `at`.
    if (!in.OpenShared(fd, at - 1, 4096) || !in.ReadLine(line)) break;
    RecordScanner scanner(in);
    if (!scanner.NextHeader(line)) break;  // the rest of the file is the last chunk's
    starts.push_back(scanner.HeaderStart());
    at = scanner.HeaderStart() + kChunkBytes;
  }
  return starts;
}

}  // namespace melnoka::cli
