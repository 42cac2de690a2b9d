// The run of a command over records read once from start to end (a pipe, standard input, a
// range): read in batches, and each batch worked by threads while the next one is read.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "puzzlefile/record_stream.h"

namespace melnoka::cli {

// Each thread makes a State of its own (a board, a solver) and does work(state, job) for the
// jobs it takes, `take` at a time from a counter they share.
template <class Job, class State>
class BatchPool {
 public:
  using Work = std::function<void(State& state, Job& job)>;

  BatchPool(int threads, std::size_t take, Work work) : take_(take), work_(std::move(work)) {
    for (int t = 0; t < threads; ++t) threads_.emplace_back([this] { Run(); });
  }
  ~BatchPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  BatchPool(const BatchPool&) = delete;

  // The threads set to work on jobs, which stay the caller's until Wait returns.
  void Start(std::vector<Job>& jobs) {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_ = &jobs;
    next_ = 0;
    working_ = static_cast<int>(threads_.size());
    ++batch_;
    wake_.notify_all();
  }

  // Returns when every job of the batch is done.
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return working_ == 0; });
  }

 private:
  void Run() {
    State state;
    std::uint64_t seen = 0;
    for (;;) {
      std::vector<Job>* jobs = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return quit_ || batch_ != seen; });
        if (quit_) return;
        seen = batch_;
        jobs = jobs_;
      }
      for (std::size_t i; (i = next_.fetch_add(take_)) < jobs->size();)
        for (std::size_t k = i; k < std::min(i + take_, jobs->size()); ++k) work_(state, (*jobs)[k]);
      std::lock_guard<std::mutex> lock(mutex_);
      if (--working_ == 0) finished_.notify_all();
    }
  }

  const std::size_t take_;
  const Work work_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<Job>* jobs_ = nullptr;
  std::atomic<std::size_t> next_{0};
  int working_ = 0;
  std::uint64_t batch_ = 0;
  bool quit_ = false;
};

// Works through the record positions first to last of stream: read here in batches of `batch`
// into the jobs' record, done by work on `jobs` threads while the next batch is read (on this
// thread for one job), and each batch done given to report in file order; false from report
// ends the run. reached is the last position read.
template <class Job, class State, class Report>
void RunBatches(RecordStream& stream, int jobs, std::size_t batch, std::size_t take, std::int32_t first,
                std::int32_t last, std::int32_t& reached, const typename BatchPool<Job, State>::Work& work,
                Report&& report) {
  bool atEnd = first > 1 && !stream.SkipTo(first);
  auto fill = [&](std::vector<Job>& into) {
    std::size_t n = 0;
    while (!atEnd && n < batch && reached < last) {
      if (into.size() == n) into.emplace_back();
      if (!stream.NextLines(into[n].record)) {
        atEnd = true;
        break;
      }
      reached = into[n].record.Number;
      ++n;
    }
    into.resize(n);
  };

  std::vector<Job> current, coming;
  fill(current);
  if (jobs == 1) {
    State state;
    while (!current.empty()) {
      for (Job& job : current) work(state, job);
      if (!report(current)) return;
      fill(current);
    }
    return;
  }
  BatchPool<Job, State> pool(jobs, take, work);
  while (!current.empty()) {
    pool.Start(current);
    fill(coming);
    pool.Wait();
    if (!report(current)) return;
    std::swap(current, coming);
  }
}

}  // namespace melnoka::cli
