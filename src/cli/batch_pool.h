// Threads that work the jobs of one batch between them while the caller reads the next: the run
// of a command over records read once from start to end (a pipe, standard input, a range).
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

}  // namespace melnoka::cli
