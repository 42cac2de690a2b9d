#include "puzzlefile/sorter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "core/busy.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/record_scanner.h"
#include "puzzlefile/sort_keys.h"
#include "puzzlefile/sort_output.h"
#include "puzzlefile/sort_records.h"
#include "puzzlefile/writer.h"

namespace melnoka {

namespace {

using namespace sorting;

// How a sort ended when it did not sort: the result and the message's reason line (empty for
// none).
struct SortFailure {
  SortResult result;
  Text reason;
};

// The sort itself, from reading the source to the output in place. Throws std::bad_alloc when
// memory runs out; any other end that is not a success comes back as a SortFailure.
class Sorting {
 public:
  Sorting(SortJob& job, SortProgress& progress, AtomicFileWriter& out)
      : job_(job), d_(job.d), progress_(progress), out_(out) {}

  // Sorted when the output is in place; otherwise what went wrong.
  SortFailure Run() {
    bool isPipe = false;
    const int opened = in_.Open(d_.sourceFile, isPipe);
    if (opened != 0) {
      if (isPipe) return {SortResult::Failed, MELNOKA_TEXT("Sort", "It is a pipe: sorting needs a file that can be read twice")};
      return {SortResult::Failed, FailureText(opened)};
    }
    const char* data = in_.Data();
    const std::size_t size = in_.Size();
    std::size_t at = size == 0 ? 0 : MemoryLines(data, size).HeaderFrom(0);
    if (at >= size) return {SortResult::NoPuzzles, {}};

    // 6: every record the reader sees by its position, with its key.
    const int criterion = std::clamp(d_.criterion, 0, 4);
    const bool randomNumbers = criterion == 2 && d_.order == 2;
    if (randomNumbers && !d_.renumber) {
      d_.renumber = true;  // a random order of numbers always renumbers
      Changed();
    }
    SortRecords records(data, size, criterion);
    KeyList& keys = records.Keys();
    const RecordsRead read = records.ReadAll(at, [&](SortKey& key) {
      if (randomNumbers) DrawNumber(key);
      d_.progress = DecimalText(static_cast<std::int64_t>(keys.size()));
      return Step();
    });
    if (read == RecordsRead::Stopped) return {SortResult::Cancelled, {}};
    if (read == RecordsRead::Unreadable)
      return {SortResult::Failed, MELNOKA_TEXT("Files", "Error reading puzzle#%1").Arg(WithBlank(static_cast<std::int64_t>(keys.size())))};
    if (keys.size() > UINT32_MAX) throw std::bad_alloc();  // positions are kept in 32 bits

    // 7 and 8: the order. Equal keys keep the order of the file; descending walks the
    // ascending order from its end, so equal keys come out in reverse file order.
    const std::string& store = records.Store();
    const bool byTitle = criterion == 0;
    const KeyOrder less(data, keys, byTitle, store, SharedStart(data, keys, byTitle, store, 4096));
    // The positions are sorted with the first bytes of their heads beside them, so most
    // comparisons never leave this array; equal keys go by their position, which keeps the order
    // of the file as a stable sort would.
    struct Slot {
      std::uint64_t high;
      std::uint32_t at;
    };
    std::vector<Slot> slots(keys.size());
    InRanges(keys.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) {
        if (i + kAhead < end) Prefetch(data + keys[i + kAhead].start);
        less.MakeHead(keys[i]);
        slots[i] = {keys[i].headHigh, static_cast<std::uint32_t>(i)};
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
    const std::int64_t total = static_cast<std::int64_t>(keys.size());
    for (std::size_t j = 0; j < slots.size(); ++j) {
      // The keys further ahead, the records' bytes nearer: both lie anywhere in memory.
      if (j + 2 * kAhead < slots.size()) Prefetch(&keys[slots[j + 2 * kAhead].at]);
      if (j + kAhead < slots.size()) {
        const SortKey& ahead = keys[slots[j + kAhead].at];
        for (std::size_t b = 0; b < ahead.end; b += 64) Prefetch(data + ahead.start + b);
      }
      const SortKey& key = keys[slots[j].at];
      ++written;
      d_.progress = DecimalText(total - written);
      Changed();
      std::size_t from = 0;
      if (d_.renumber) {
        pieces.Copied("#" + DecimalText(next++) + "\r\n");
        from = key.titleAt;
      }
      WriteRecord(pieces, data, key, from, store);
      if (progress_.Cancelled()) return {SortResult::Cancelled, {}};
      if (!out_.Ok()) return OutputFailure();
    }
    pieces.Flush();
    if (!out_.Commit()) return OutputFailure();
    job_.written = written;
    return {SortResult::Sorted, {}};
  }

 private:
  void Changed() { progress_.Changed(d_); }
  // One more record read: false when the sort is to stop there.
  bool Step() {
    Changed();
    return !progress_.Cancelled();
  }

  SortFailure OutputFailure() const {
    // A name that was free when the sort began and is taken now: the other file is kept, and
    // the sort is refused as one to an existing file is.
    const SortResult result = out_.Error() == EEXIST ? SortResult::Refused : SortResult::Failed;
    return {result, MELNOKA_TEXT("Sort", "%1: %2").Arg(d_.outputFile).Arg(FailureText(out_.Error()))};
  }

  // A random number as the key's value.
  void DrawNumber(SortKey& key) {
    job_.rng.ReseedFromClock();
    SetValue(key, SortKeyPrefix(2, {}, {}, static_cast<std::int64_t>(std::floor(job_.rng.Uniform() * 99999.0)) - 1));
  }

  SortJob& job_;
  SortDialogState& d_;
  SortProgress& progress_;
  AtomicFileWriter& out_;
  MappedSource in_;
};

void SayOutOfMemory(ProgramState& s, const SortDialogState& d) {
  s.port().MessageOk(MELNOKA_TEXT("Sort", "Unable to sort file:\r\n%1\r\n%2: %3").Arg(d.sourceFile).Arg(d.outputFile).Arg(FailureText(ENOMEM)));
}

bool PrepareChecked(ProgramState& s, const SortDialogState& d, SortJob& job, SortResult& result) {
  UserPort& port = s.port();
  result = SortResult::Refused;

  // 1 to 4: the checks that leave the dialog open for correction.
  if (Trim(d.outputFile).empty()) {
    port.MessageOk(MELNOKA_TEXT("Sort", "Specify output file name"));
    return false;
  }
  if (!FileExists(d.sourceFile)) {
    port.MessageOk(MELNOKA_TEXT("Sort", "Input file does not exist"));
    return false;
  }
  // A name that is free now is only ever created: were another file to take it meanwhile,
  // nobody would have been asked about replacing that one.
  const TargetMode mode = TargetModeNow(d.outputFile);
  if (!ConfirmOverwrite(s, d.outputFile)) return false;
  if (SameFile(d.outputFile, d.sourceFile)) {
    port.MessageOk(MELNOKA_TEXT("Files", "Input and output files cannot be same"));
    return false;
  }

  job.d = d;
  job.mode = mode;
  job.rng = s.Rng;
  job.result = SortResult::Failed;
  job.reason = Text();
  job.outOfMemory = false;
  job.written = 0;
  // The message of a sort that ends well is made before the sort, so it can be said however the sort ends.
  job.sorted = MELNOKA_TEXT_N("Sort", "%n puzzles sorted to file:\r\n%1").Arg(d.outputFile);
  BusyPointer(s, true);
  return true;
}

}  // namespace

bool PrepareSort(ProgramState& s, const SortDialogState& d, SortJob& job, SortResult& result) {
  try {
    return PrepareChecked(s, d, job, result);
  } catch (const std::bad_alloc&) {
    BusyPointer(s, false);
    SayOutOfMemory(s, d);
    result = SortResult::Failed;
    return false;
  }
}

void RunSort(SortJob& job, SortProgress& progress) {
  try {
    // The output is opened first, so one that cannot be written is refused before the work.
    AtomicFileWriter out(job.d.outputFile, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, job.mode, true});
    if (!out.Ok()) {
      job.result = out.Error() == EEXIST ? SortResult::Refused : SortResult::Failed;
      job.reason = MELNOKA_TEXT("Sort", "%1: %2").Arg(job.d.outputFile).Arg(FailureText(out.Error()));
      return;
    }
    SortFailure end = Sorting(job, progress, out).Run();
    job.result = end.result;
    job.reason = std::move(end.reason);
  } catch (const std::bad_alloc&) {
    // Everything the sort held (its output file too, which never got a name) is given back by
    // now, so the message can be made.
    job.result = SortResult::Failed;
    job.outOfMemory = true;
  }
}

SortResult FinishSort(ProgramState& s, SortDialogState& d, SortJob& job, SortProgress* progress) {
  BusyPointer(s, false);
  s.Rng = job.rng;
  d = std::move(job.d);
  if (job.outOfMemory) {
    SayOutOfMemory(s, d);
    return SortResult::Failed;
  }
  UserPort& port = s.port();
  try {
    switch (job.result) {
      case SortResult::Sorted:
        // 11
        d.progress.clear();
        if (progress) progress->Changed(d);
        port.MessageOk(job.sorted.Counting(job.written));
        break;
      case SortResult::NoPuzzles:
        port.MessageOk(MELNOKA_TEXT("Sort", "There are no puzzles in this file"));
        break;
      case SortResult::Cancelled:
        d.progress.clear();
        if (progress) progress->Changed(d);
        break;
      default:
        if (job.reason.Empty())
          port.MessageOk(MELNOKA_TEXT("Sort", "Unable to sort file:\r\n%1").Arg(d.sourceFile));
        else
          port.MessageOk(MELNOKA_TEXT("Sort", "Unable to sort file:\r\n%1\r\n%2").Arg(d.sourceFile).Arg(job.reason));
        break;
    }
  } catch (const std::bad_alloc&) {
    SayOutOfMemory(s, d);
    return SortResult::Failed;
  }
  return job.result;
}

SortResult SortPuzzleFile(ProgramState& s, SortDialogState& d, SortProgress* progress) {
  SortProgress none;
  SortJob job;
  SortResult result = SortResult::Refused;
  if (!PrepareSort(s, d, job, result)) return result;
  RunSort(job, progress ? *progress : none);
  return FinishSort(s, d, job, progress);
}

}  // namespace melnoka
