// A whole regular file worked on in chunks that begin at header lines: one thread only finds
// where they begin, each worker reads and works on a chunk of its own by position in the shared
// file, and the results are taken in file order.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <string_view>
#include <vector>

#include "core/text_file.h"
#include "puzzlefile/record_scanner.h"

namespace melnoka::cli {

inline constexpr std::int64_t kChunkBytes = 64 * 1024;

// Where the chunks of the file open as fd begin: at 0, then at the first header line from each
// step of kChunkBytes on.
std::vector<std::int64_t> ChunkStarts(int fd, std::int64_t size);

// Gives take(record) each record position whose header line starts in [start, end) of the
// file open as fd, its Number counting from 1 within the chunk. A record's lines may run on past
// end; the next header is looked for from the line after this one's header, as the reader of a
// whole file does. False when reading failed.
template <class Take>
bool ForEachRecordOfChunk(LineReader& in, RecordLines& record, int fd, std::int64_t start, std::int64_t end,
                          Take&& take) {
  if (!in.OpenShared(fd, start)) return false;
  RecordScanner scanner(in);
  std::string_view header;
  for (std::int32_t n = 1; scanner.NextHeader(header) && scanner.HeaderStart() < end; ++n) {
    record.Opened = true;
    record.Found = true;
    record.Number = n;
    record.Count = 0;  // the count is not shown
    record.ReadFailed = !scanner.RecordOfHeader(record);
    if (record.ReadFailed) break;
    take(record);
  }
  return !in.Failed();
}

// Workers that fill a Result for each chunk, at most a few chunks ahead of the one taken last.
// Work(worker, start, end, result) fills the result of the chunk whose header lines start in
// [start, end); worker (0 .. Workers() - 1) names the worker, for state of its own.
template <class Result>
class ChunkPool {
 public:
  using Work = std::function<void(std::size_t worker, std::int64_t start, std::int64_t end, Result& result)>;

  ChunkPool(std::vector<std::int64_t> starts, std::size_t threads, Work work)
      : starts_(std::move(starts)), work_(std::move(work)),
        // No more workers than there are chunks.
        workers_(std::max<std::size_t>(1, std::min(threads, starts_.size()))), window_(4 * workers_),
        slots_(window_) {}
  ~ChunkPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    room_.notify_all();
    for (auto& t : threads_) t.join();
  }
  ChunkPool(const ChunkPool&) = delete;

  std::size_t Workers() const { return workers_; }

  // Starts the workers and gives take each chunk's result in file order; false from take stops
  // the run.
  template <class Take>
  void Deliver(Take&& take) {
    for (std::size_t t = 0; t < workers_; ++t) threads_.emplace_back([this, t] { Run(t); });
    for (std::size_t i = 0; i < starts_.size(); ++i) {
      Slot& s = slots_[i % window_];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [&] { return s.done; });
      }
      const bool more = take(s.result);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        s.done = false;
        ++delivered_;
        if (!more) quit_ = true;
      }
      room_.notify_all();
      if (!more) return;
    }
  }

 private:
  // Each on cache lines of its own, as workers fill neighbouring ones at once.
  struct alignas(64) Slot {
    Result result;
    bool done = false;
  };

  void Run(std::size_t worker) {
    for (;;) {
      const std::size_t i = next_.fetch_add(1);
      if (i >= starts_.size()) return;
      {
        // At most window_ chunks ahead of the output, so memory stays flat.
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [&] { return quit_ || i < delivered_ + window_; });
        if (quit_) return;
      }
      Slot& s = slots_[i % window_];
      const std::int64_t end = i + 1 < starts_.size() ? starts_[i + 1] : INT64_MAX;
      work_(worker, starts_[i], end, s.result);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        s.done = true;
      }
      ready_.notify_all();
    }
  }

  std::vector<std::int64_t> starts_;
  Work work_;
  std::size_t workers_;
  std::size_t window_;
  std::vector<Slot> slots_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::atomic<std::size_t> next_{0};
  std::size_t delivered_ = 0;
  bool quit_ = false;
};

}  // namespace melnoka::cli
