#include "cli/deflate_ahead.h"

#include <dlfcn.h>
#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace melnoka::cli {

namespace {

// How far (in streams) the drawing ahead may run before the writer: enough to cover a page's
// deflating several times over, little enough to keep memory flat.
constexpr unsigned long kAhead = 8;
// How far the drawing ahead is let go before the writer takes its first stream. Both draw the
// same pages at the same pace, so the lead it starts with is, give or take, the lead it keeps;
// a stream it has not finished when the writer comes to it costs the writer its deflating.
constexpr unsigned long kHeadStart = 3;

using InitFunction = int (*)(z_streamp, int, const char*, int);
using DeflateFunction = int (*)(z_streamp, int);
using EndFunction = int (*)(z_streamp);

// zlib's own functions, behind the ones this program puts in their place.
struct Zlib {
  InitFunction init = nullptr;
  DeflateFunction deflate = nullptr;
  EndFunction end = nullptr;
};

const Zlib& RealZlib() {
  static const Zlib zlib = [] {
    Zlib z;
    z.init = reinterpret_cast<InitFunction>(::dlsym(RTLD_NEXT, "deflateInit_"));
    z.deflate = reinterpret_cast<DeflateFunction>(::dlsym(RTLD_NEXT, "deflate"));
    z.end = reinterpret_cast<EndFunction>(::dlsym(RTLD_NEXT, "deflateEnd"));
    return z;
  }();
  return zlib;
}

// What a caller handed a stream: all its bytes, and how many of them came with each call and
// with which flush. zlib's output follows from these alone.
struct Calls {
  std::string input;
  std::vector<std::pair<std::size_t, int>> steps;
  bool operator==(const Calls& other) const { return steps == other.steps && input == other.input; }
};

// The stream zlib makes of those calls; false if zlib fails on them.
bool Replay(const Calls& calls, std::string& out) {
  const Zlib& zlib = RealZlib();
  if (!zlib.init || !zlib.deflate || !zlib.end) return false;
  z_stream z{};
  if (zlib.init(&z, Z_DEFAULT_COMPRESSION, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK) return false;
  out.resize(deflateBound(&z, static_cast<uLong>(calls.input.size())) + 64);
  std::size_t at = 0, written = 0;
  int ret = Z_OK;
  for (const auto& [length, flush] : calls.steps) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(calls.input.data() + at));
    z.avail_in = static_cast<uInt>(length);
    at += length;
    do {
      if (written == out.size()) out.resize(out.size() * 2);
      z.next_out = reinterpret_cast<Bytef*>(out.data() + written);
      z.avail_out = static_cast<uInt>(out.size() - written);
      ret = zlib.deflate(&z, flush);
      written = out.size() - z.avail_out;
    } while (ret == Z_OK && (z.avail_in != 0 || (flush == Z_FINISH && ret != Z_STREAM_END)));
    if (ret != Z_OK && ret != Z_STREAM_END) break;
  }
  zlib.end(&z);
  out.resize(written);
  return ret == Z_STREAM_END;
}

enum class Role { None, Serve, Feed };

struct ThreadPart {
  std::shared_ptr<DeflateAhead::Shared> session;
  Role role = Role::None;
};
thread_local ThreadPart tPart;

}  // namespace

struct DeflateAhead::Shared {
  struct Job {
    Calls calls;
    std::string out;
    bool ok = false, started = false, done = false;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::map<unsigned long, std::shared_ptr<Job>> jobs;  // by the stream's place in the document
  std::deque<std::shared_ptr<Job>> waiting;            // not yet taken by a worker
  unsigned long fed = 0;                               // streams the drawing ahead has finished
  unsigned long taken = 0;                             // streams the writer has finished
  unsigned long matched = 0, unmatched = 0;
  bool stopping = false, feedingDone = false;
  std::vector<std::thread> workers;

  void Work() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopping || !waiting.empty(); });
      if (stopping) return;
      std::shared_ptr<Job> job = waiting.front();
      waiting.pop_front();
      job->started = true;
      lock.unlock();
      std::string out;
      const bool ok = Replay(job->calls, out);
      lock.lock();
      job->out = std::move(out);
      job->ok = ok;
      job->done = true;
      changed.notify_all();
    }
  }

  // The drawing ahead has finished a stream: it goes to the workers, unless the writer is past
  // it already. Waits while the drawing is far ahead.
  void Fed(Calls&& calls) {
    std::unique_lock<std::mutex> lock(mutex);
    const unsigned long place = fed++;
    changed.wait(lock, [&] { return stopping || place < taken + kAhead; });
    if (stopping || place < taken) return;
    auto job = std::make_shared<Job>();
    job->calls = std::move(calls);
    jobs[place] = job;
    waiting.push_back(job);
    changed.notify_all();
  }

  // The writer has finished a stream: its bytes, from the workers when the drawing ahead made
  // the same calls, else deflated here.
  bool Take(const Calls& calls, std::string& out) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex);
      if (taken == 0) changed.wait(lock, [&] { return stopping || feedingDone || fed >= kHeadStart; });
      const unsigned long place = taken++;
      changed.notify_all();
      const auto found = jobs.find(place);
      if (found != jobs.end()) {
        job = found->second;
        jobs.erase(found);
      }
    }
    const bool same = job && job->calls == calls;
    std::unique_lock<std::mutex> lock(mutex);
    ++(same ? matched : unmatched);
    if (same && job->started) {
      changed.wait(lock, [&] { return job->done; });
      out = std::move(job->out);
      return job->ok;
    }
    if (job && !job->started) {
      // No worker has it yet: doing it here is no slower than waiting (and one that differs
      // is not done at all).
      job->started = true;
      waiting.erase(std::find(waiting.begin(), waiting.end(), job));
    }
    lock.unlock();
    return Replay(calls, out);
  }
};

namespace {

// A stream this program deflates in zlib's place.
struct OwnStream {
  std::shared_ptr<DeflateAhead::Shared> session;
  Role role = Role::None;
  Calls calls;
  bool called = false, finished = false, ok = true;
  std::string out;
  std::size_t given = 0;
};

std::mutex gStreamsMutex;
std::unordered_map<z_streamp, std::unique_ptr<OwnStream>> gStreams;
std::atomic<std::size_t> gStreamCount{0};

OwnStream* Own(z_streamp strm) {
  if (gStreamCount.load(std::memory_order_acquire) == 0 || !strm) return nullptr;
  std::lock_guard<std::mutex> lock(gStreamsMutex);
  const auto found = gStreams.find(strm);
  return found == gStreams.end() ? nullptr : found->second.get();
}

int Deflate(z_streamp strm, OwnStream& own, int flush) {
  if (flush != Z_NO_FLUSH && flush != Z_FINISH) return Z_STREAM_ERROR;
  if (own.finished && strm->avail_in != 0) return Z_BUF_ERROR;
  if (!own.finished) {
    const std::size_t n = strm->avail_in;
    if (n == 0 && flush == Z_NO_FLUSH) {
      // As zlib: only the first call may bring nothing; the stream's bytes are the same.
      const bool first = !own.called;
      own.called = true;
      return first ? Z_OK : Z_BUF_ERROR;
    }
    own.called = true;
    if (n) own.calls.input.append(reinterpret_cast<const char*>(strm->next_in), n);
    own.calls.steps.emplace_back(n, flush);
    strm->next_in += n;
    strm->avail_in = 0;
    strm->total_in += n;
    if (flush == Z_NO_FLUSH) return Z_OK;
    own.finished = true;
    if (own.role == Role::Feed)
      own.session->Fed(std::move(own.calls));  // what the drawing ahead writes is dropped
    else
      own.ok = own.session->Take(own.calls, own.out);
    own.calls = Calls{};
  }
  if (!own.ok) return Z_MEM_ERROR;
  const std::size_t n = std::min<std::size_t>(strm->avail_out, own.out.size() - own.given);
  if (n) std::memcpy(strm->next_out, own.out.data() + own.given, n);
  own.given += n;
  strm->next_out += n;
  strm->avail_out -= static_cast<uInt>(n);
  strm->total_out += n;
  return own.given == own.out.size() ? Z_STREAM_END : Z_OK;
}

}  // namespace

DeflateAhead::DeflateAhead(unsigned workers) : shared_(std::make_shared<Shared>()) {
  try {
    for (unsigned k = 0; k < std::max(1u, workers); ++k)
      shared_->workers.emplace_back([s = shared_.get()] { s->Work(); });
  } catch (...) {
    // Those already started are stopped before the failure goes on.
    Stop();
    for (std::thread& t : shared_->workers) t.join();
    throw;
  }
}

DeflateAhead::~DeflateAhead() {
  Stop();
  for (std::thread& t : shared_->workers) t.join();
}

void DeflateAhead::Serve() { tPart = ThreadPart{shared_, Role::Serve}; }
void DeflateAhead::Feed() { tPart = ThreadPart{shared_, Role::Feed}; }
void DeflateAhead::Leave() {
  if (tPart.role == Role::Feed) {
    std::lock_guard<std::mutex> lock(tPart.session->mutex);
    tPart.session->feedingDone = true;
    tPart.session->changed.notify_all();
  }
  tPart = ThreadPart{};
}

void DeflateAhead::Stop() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->stopping = true;
  shared_->changed.notify_all();
}

unsigned long DeflateAhead::Matched() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->matched;
}

unsigned long DeflateAhead::Unmatched() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->unmatched;
}

unsigned DeflateAhead::UsableCpus() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace melnoka::cli

using melnoka::cli::OwnStream;

// zlib's entry points as this program has them: streams of a thread with a part in a session,
// at the default level, are this program's; all else goes on to zlib itself.
extern "C" {

int deflateInit_(z_streamp strm, int level, const char* version, int stream_size) {
  const melnoka::cli::ThreadPart& part = melnoka::cli::tPart;
  const melnoka::cli::Zlib& zlib = melnoka::cli::RealZlib();
  if (part.role == melnoka::cli::Role::None || level != Z_DEFAULT_COMPRESSION || !strm || !version ||
      version[0] != ZLIB_VERSION[0] || stream_size != static_cast<int>(sizeof(z_stream))) {
    return zlib.init ? zlib.init(strm, level, version, stream_size) : Z_VERSION_ERROR;
  }
  auto own = std::make_unique<OwnStream>();
  own->session = part.session;
  own->role = part.role;
  strm->msg = nullptr;
  strm->state = nullptr;
  strm->total_in = strm->total_out = 0;
  strm->adler = 1;
  strm->data_type = Z_UNKNOWN;
  std::lock_guard<std::mutex> lock(melnoka::cli::gStreamsMutex);
  melnoka::cli::gStreams[strm] = std::move(own);
  melnoka::cli::gStreamCount.store(melnoka::cli::gStreams.size(), std::memory_order_release);
  return Z_OK;
}

int deflate(z_streamp strm, int flush) {
  if (OwnStream* own = melnoka::cli::Own(strm)) return melnoka::cli::Deflate(strm, *own, flush);
  const melnoka::cli::Zlib& zlib = melnoka::cli::RealZlib();
  return zlib.deflate ? zlib.deflate(strm, flush) : Z_STREAM_ERROR;
}

int deflateEnd(z_streamp strm) {
  if (melnoka::cli::Own(strm)) {
    std::lock_guard<std::mutex> lock(melnoka::cli::gStreamsMutex);
    const auto found = melnoka::cli::gStreams.find(strm);
    const bool whole = found->second->finished && found->second->given == found->second->out.size();
    melnoka::cli::gStreams.erase(found);
    melnoka::cli::gStreamCount.store(melnoka::cli::gStreams.size(), std::memory_order_release);
    strm->state = nullptr;
    return whole ? Z_OK : Z_DATA_ERROR;
  }
  const melnoka::cli::Zlib& zlib = melnoka::cli::RealZlib();
  return zlib.end ? zlib.end(strm) : Z_STREAM_ERROR;
}

}  // extern "C"
