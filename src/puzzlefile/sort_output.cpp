#include "puzzlefile/sort_output.h"

#include <bit>
#include <cstring>

#include "puzzlefile/record_scanner.h"

namespace melnoka::sorting {

namespace {

// The lines [first, stop) with CR LF line ends, into `out` (room for twice as many bytes and
// two more); gives the end of what was written. A line is its text without the LF and a CR
// right before it, so a CR is put in before each LF that has none, and the last line gets
// the line end it lacks. The lines are short: eight bytes are looked at together.
char* WithCrLf(const char* first, const char* stop, char* out) {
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
void WriteRewritten(OutputPieces& pieces, const char* data, const SortKey& key, std::size_t from,
                    const std::string& store) {
  const char* base = data + key.start;
  // Most such records have LF line ends alone: they are copied into the buffer in one go,
  // each line end becoming CR LF (at most twice the bytes).
  char* out = key.legacy ? nullptr : pieces.Room(2 * (key.end - from) + 2);
  if (out) {
    pieces.Took(static_cast<std::size_t>(WithCrLf(base + from, base + key.end, out) - out));
    return;
  }
  std::size_t at = from;
  while (at < key.end) {
    const std::size_t next = MemoryLines(base, key.end).LineAfter(at);
    if (at == key.infoAt && key.legacy) {
      pieces.Copied(std::string_view(store.data() + key.legacyAt, key.legacyLength));
    } else {
      pieces.Copied(std::string_view(base + at, TextEnd(base, at, next) - at));
    }
    pieces.Copied("\r\n");
    at = next;
  }
}

}  // namespace

void WriteRecord(OutputPieces& pieces, const char* data, const SortKey& key, std::size_t from,
                 const std::string& store) {
  if (key.asItStands) {
    pieces.FromSource(data + key.start + from, key.end - from);
  } else {
    WriteRewritten(pieces, data, key, from, store);
  }
}

}  // namespace melnoka::sorting
