#include "core/text_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <mutex>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/uio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melnoka {

namespace fs = std::filesystem;

// ---- LineReader ---------------------------------------------------------------------------

void LineReader::AlignedFree::operator()(char* p) const { ::operator delete[](p, std::align_val_t{kAlign}); }

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& name, std::size_t bufferSize) {
  Close();
  failed_ = false;
  return OpenDescriptor(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), false, true,
                        std::max(bufferSize, kAlign));
}

bool LineReader::OpenStream(const std::string& name) {
  Close();
  failed_ = false;
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
    // Opened without waiting, a named pipe nobody has opened for writing yet reads as empty at
    // once. Opened again the ordinary way, it waits for its writer as cat does (an interrupt
    // ends the program there); the pipe must still be the one looked at.
    int waited;
    while ((waited = ::open(name.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
    struct stat again;
    const bool same = waited >= 0 && ::fstat(waited, &again) == 0 && again.st_dev == st.st_dev &&
                      again.st_ino == st.st_ino;
    ::close(fd);
    fd = same ? waited : -1;
    if (!same && waited >= 0) ::close(waited);
  }
  return OpenDescriptor(fd, true, true);
}

bool LineReader::OpenStandardInput() {
  Close();
  failed_ = false;
  return OpenDescriptor(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0), true, false);
}

bool LineReader::OpenShared(int fd, std::int64_t offset) {
  Close();
  failed_ = false;
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  fd_ = fd;
  owns_ = false;
  positional_ = true;
  regular_ = true;
  UseBuffer(kBufferSize);
  EmptyBufferAt(offset);
  eof_ = false;
  return true;
}

bool LineReader::OpenDescriptor(int fd, bool pipes, bool named, std::size_t bufferSize) {
  if (fd < 0) return false;
  // Opened without waiting, so a device cannot hold the program; what it is decides whether it
  // is read at all (a device such as an endless source of zeros never ends).
  struct stat st;
  const bool take = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || (pipes && S_ISFIFO(st.st_mode)));
  if (!take) {
    ::close(fd);
    return false;
  }
  regular_ = S_ISREG(st.st_mode);
  // From here reads wait for data as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd_ = fd;
  owns_ = true;
  // A file opened by name is read by position; standard input is read from where it stands, so
  // what is left of it is where the caller expects it.
  positional_ = regular_ && named;
  std::int64_t start = 0;
  if (regular_ && !named) {
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (at > 0) start = at;
  }
  // A small file gets a buffer of its own size: the configuration, the scheme list and short
  // puzzle files are opened often, and a full buffer would be wasted on every one of them.
  // Lines longer than the buffer are handled all the same, should the file grow meanwhile.
  std::size_t size = bufferSize;
  if (regular_ && st.st_size >= 0 && static_cast<std::uint64_t>(st.st_size) + kSmallBuffer < size)
    size = static_cast<std::size_t>(st.st_size) + kSmallBuffer;
  UseBuffer(size);
  EmptyBufferAt(start);
  eof_ = false;
  return true;
}

void LineReader::UseBuffer(std::size_t size) {
  // Room for the shift that puts each byte at its file offset's distance from a boundary.
  const std::size_t capacity = (size + 2 * kAlign - 1) / kAlign * kAlign;
  if (buffer_ && capacity_ == capacity) return;
  buffer_.reset(static_cast<char*>(::operator new[](capacity, std::align_val_t{kAlign})));
  capacity_ = capacity;
}

void LineReader::EmptyBufferAt(std::int64_t offset) {
  first_ = pos_ = end_ = static_cast<std::size_t>(offset) % kAlign;
  endOffset_ = offset;
  lineStart_ = offset;
  atLineStart_ = true;
}

void LineReader::Close() {
  if (fd_ >= 0 && owns_) ::close(fd_);
  fd_ = -1;
  owns_ = true;
  positional_ = false;
  regular_ = false;
  first_ = pos_ = end_ = 0;
  endOffset_ = lineStart_ = 0;
  eof_ = true;
  longLine_.clear();
  longLine_.shrink_to_fit();
}

bool LineReader::Rewind() { return SeekTo(0); }

bool LineReader::SeekTo(std::int64_t offset) {
  if (fd_ < 0 || offset < 0) return false;
  const std::int64_t bufferedFrom = endOffset_ - static_cast<std::int64_t>(end_ - first_);
  if (offset >= bufferedFrom && offset <= endOffset_ && end_ > first_) {
    pos_ = end_ - static_cast<std::size_t>(endOffset_ - offset);
    lineStart_ = offset;
    atLineStart_ = true;
    return true;
  }
  if (!positional_ && ::lseek(fd_, offset, SEEK_SET) != offset) {
    failed_ = true;
    return false;
  }
  EmptyBufferAt(offset);
  eof_ = false;
  return true;
}

bool LineReader::Fill() {
  if (fd_ < 0 || eof_) return false;
  // The unread bytes move down to the first place with their file offset's alignment.
  const std::size_t unread = end_ - pos_;
  const std::size_t target = static_cast<std::size_t>(endOffset_ - static_cast<std::int64_t>(unread)) % kAlign;
  if (pos_ > target) {
    std::memmove(buffer_.get() + target, buffer_.get() + pos_, unread);
    pos_ = target;
    end_ = target + unread;
  }
  first_ = pos_;
  const std::size_t room = capacity_ - end_;
  if (room == 0) return false;
  // One read takes what is there, so a pipe gives its lines as they come instead of holding
  // them back until the buffer is full.
  ssize_t got;
  do {
    got = positional_ ? ::pread(fd_, buffer_.get() + end_, room, static_cast<off_t>(endOffset_))
                      : ::read(fd_, buffer_.get() + end_, room);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (got < 0) failed_ = true;
    eof_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  endOffset_ += got;
  return true;
}

void LineReader::AppendKept(const char* begin, std::size_t n) {
  const std::size_t keep = std::min(n, kMaxLine - std::min(kMaxLine, longLine_.size()));
  if (keep < n) lineCut_ = true;
  longLine_.append(begin, keep);
}

std::string_view LineReader::Finish(const char* begin, const char* end) {
  if (end > begin && end[-1] == '\r') --end;
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

bool LineReader::ReadLine(std::string_view& line) {
  lineCut_ = false;
  if (fd_ < 0 || failed_) return false;
  lineStart_ = Offset();
  longLine_.clear();
  bool inLong = false;  // part of this line already moved into longLine_
  for (;;) {
    const char* base = buffer_.get();
    const char* nl = static_cast<const char*>(std::memchr(base + pos_, '\n', end_ - pos_));
    if (nl) {
      const char* begin = base + pos_;
      pos_ = static_cast<std::size_t>(nl - base) + 1;
      atLineStart_ = true;
      if (!inLong) {
        line = Finish(begin, nl);
        return true;
      }
      const std::size_t keep = std::min<std::size_t>(kMaxLine - std::min(kMaxLine, longLine_.size()),
                                                     static_cast<std::size_t>(nl - begin));
      if (keep < static_cast<std::size_t>(nl - begin)) lineCut_ = true;
      longLine_.append(begin, keep);
      line = Finish(longLine_.data(), longLine_.data() + longLine_.size());
      return true;
    }
    if (eof_ || (pos_ < kAlign && end_ == capacity_)) {
      // The end of the file, or a line longer than the buffer: keep what there is and go on.
      const char* begin = base + pos_;
      const std::size_t n = end_ - pos_;
      if (eof_) {
        if (n == 0 && !inLong) return false;
        pos_ = end_;
        atLineStart_ = true;
        if (!inLong) {
          line = Finish(begin, begin + n);
          return !failed_;
        }
        AppendKept(begin, n);
        line = Finish(longLine_.data(), longLine_.data() + longLine_.size());
        return !failed_;
      }
      AppendKept(begin, n);
      inLong = true;
      first_ = pos_ = end_ = static_cast<std::size_t>(endOffset_) % kAlign;
    }
    if (!Fill() && failed_) return false;
  }
}

bool LineReader::NextLineStartingWith(char first, std::string_view& line) {
  if (fd_ < 0 || failed_) return false;
  for (;;) {
    if (pos_ == end_) {
      first_ = pos_ = end_ = static_cast<std::size_t>(endOffset_) % kAlign;
      if (!Fill()) return false;
    }
    const char* base = buffer_.get();
    if (atLineStart_ && base[pos_] == first) return ReadLine(line);
    const char* hit = static_cast<const char*>(std::memchr(base + pos_ + 1, first, end_ - pos_ - 1));
    if (!hit) {
      atLineStart_ = base[end_ - 1] == '\n';
      pos_ = end_;
      continue;
    }
    pos_ = static_cast<std::size_t>(hit - base);
    atLineStart_ = hit[-1] == '\n';
    if (atLineStart_) return ReadLine(line);
    ++pos_;
    atLineStart_ = false;
  }
}

// ---- writing ------------------------------------------------------------------------------

namespace {

// A hidden name beside target that nobody uses yet: ".NAME.<hex>.tmp". Made by make(name), which
// returns false with errno EEXIST when the name is taken (then another is tried).
template <class Make>
bool TemporaryNameBeside(const std::string& folder, const std::string& target, std::string& tempName, Make&& make) {
  std::random_device rd;
  std::uint64_t x = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string base = fs::path(target).filename().string();
  for (int attempt = 0; attempt < 20; ++attempt) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    char tag[24];
    std::snprintf(tag, sizeof tag, "%012llx", static_cast<unsigned long long>(x >> 16));
    std::string name = folder + "/." + base + "." + tag + ".tmp";
    if (make(name)) {
      tempName = std::move(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// The file a name stands for: a link is followed, so the link itself stays a link.
std::string RealTarget(const std::string& target) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    fs::path real = fs::canonical(target, ec);
    if (!ec) return real.string();
  }
  return target;
}

// ---- named temporary files removed when the program is ended by SIGINT or SIGTERM ----------
//
// Where a folder cannot hold unnamed files, the temporary file has a name until it is put in
// place. A signal handler removes the names still listed before the signal takes its course;
// the list is fixed in size and written with atomics, so the handler may read it at any time.
// This is process-wide by nature: signals are.

constexpr int kCleanupSlots = 16;
constexpr std::size_t kCleanupName = 4096;
char gCleanupNames[kCleanupSlots][kCleanupName];
std::atomic<bool> gCleanupUsed[kCleanupSlots];
std::mutex gCleanupMutex;
int gCleanupCount = 0;
struct sigaction gPreviousInt {}, gPreviousTerm {};
bool gHandlesInt = false, gHandlesTerm = false;

void RemoveListedFiles(int sig, siginfo_t* info, void* context) {
  for (int i = 0; i < kCleanupSlots; ++i)
    if (gCleanupUsed[i].load()) ::unlink(gCleanupNames[i]);
  const struct sigaction& previous = sig == SIGINT ? gPreviousInt : gPreviousTerm;
  if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
    previous.sa_sigaction(sig, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN && previous.sa_handler) {
    previous.sa_handler(sig);
  } else {
    // The default: the program ends as it would have without this handler.
    ::sigaction(sig, &previous, nullptr);
    ::raise(sig);
  }
}

void InstallCleanup(int sig, struct sigaction& previous, bool& handles) {
  struct sigaction now {};
  if (::sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) return;  // ignored stays ignored
  struct sigaction action {};
  action.sa_sigaction = RemoveListedFiles;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  handles = ::sigaction(sig, &action, &previous) == 0;
}

// The slot the name is listed in, or -1 when the list is full (the file then simply is not
// removed on a signal).
int ListForRemoval(const std::string& name) {
  if (name.size() >= kCleanupName) return -1;
  std::lock_guard<std::mutex> lock(gCleanupMutex);
  for (int i = 0; i < kCleanupSlots; ++i) {
    if (gCleanupUsed[i].load()) continue;
    std::memcpy(gCleanupNames[i], name.c_str(), name.size() + 1);
    gCleanupUsed[i].store(true);
    if (gCleanupCount++ == 0) {
      InstallCleanup(SIGINT, gPreviousInt, gHandlesInt);
      InstallCleanup(SIGTERM, gPreviousTerm, gHandlesTerm);
    }
    return i;
  }
  return -1;
}

void Unlist(int slot) {
  if (slot < 0) return;
  std::lock_guard<std::mutex> lock(gCleanupMutex);
  gCleanupUsed[slot].store(false);
  if (--gCleanupCount == 0) {
    if (gHandlesInt) ::sigaction(SIGINT, &gPreviousInt, nullptr);
    if (gHandlesTerm) ::sigaction(SIGTERM, &gPreviousTerm, nullptr);
    gHandlesInt = gHandlesTerm = false;
  }
}

// Gives the unnamed file fd the name `name`; false with errno set (EEXIST when it is taken).
bool LinkUnnamed(int fd, const std::string& name) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  if (::linkat(AT_FDCWD, path, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  // Without /proc: the direct way, which needs a privilege not every user has.
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // No such rename here: a second link made only if the name is free, then the first one goes.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  // Not even links (FAT): checked and renamed, which is the best this file system allows.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

constexpr std::size_t kWriteBuffer = 256 * 1024;

// Writes all of the pieces, going on after a short write. False with errno set.
bool WriteAll(int fd, struct iovec* pieces, int count) {
  while (count > 0) {
    const ssize_t n = ::writev(fd, pieces, std::min(count, IOV_MAX));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    std::size_t done = static_cast<std::size_t>(n);
    while (count > 0 && done >= pieces->iov_len) {
      done -= pieces->iov_len;
      ++pieces;
      --count;
    }
    if (count > 0) {
      pieces->iov_base = static_cast<char*>(pieces->iov_base) + done;
      pieces->iov_len -= done;
    }
  }
  return true;
}

}  // namespace

TargetMode TargetModeNow(const std::string& target) {
  struct stat st;
  return ::lstat(target.c_str(), &st) == 0 ? TargetMode::ReplaceExisting : TargetMode::CreateNew;
}

AtomicFileWriter::AtomicFileWriter(const std::string& target, NewFileAccess access)
    : AtomicFileWriter(target, Options{access, TargetMode::ReplaceExisting, true}) {}

AtomicFileWriter::AtomicFileWriter(const std::string& target, const Options& options)
    : target_(RealTarget(target)), options_(options) {
  const fs::path parent = fs::path(target_).parent_path();
  folder_ = parent.empty() ? std::string(".") : parent.string();
  if (Refused()) return;
  Open();
}

void AtomicFileWriter::Open() {
  if (options_.unnamed) {
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    // Only a file system without unnamed files falls back to a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      error_ = errno;
      return;
    }
  }
  const bool made = TemporaryNameBeside(folder_, target_, temp_, [this](const std::string& name) {
    fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOCTTY, 0666);
    return fd_ >= 0;
  });
  if (!made) {
    error_ = errno != 0 ? errno : EEXIST;
    temp_.clear();
    return;
  }
  slot_ = ListForRemoval(temp_);
}

bool AtomicFileWriter::Refused() {
  struct stat st;
  if (::stat(target_.c_str(), &st) != 0) {
    if (errno == ENOENT) return false;  // a free name (or a link to nowhere, which is replaced)
    error_ = errno;
    return true;
  }
  if (options_.mode == TargetMode::CreateNew) {
    error_ = EEXIST;
    return true;
  }
  // A rename would put a plain file in the place of a folder, a device or a pipe.
  if (!S_ISREG(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
    return true;
  }
  if (ReplacesUnreadable()) return false;
  // The owner's own word that the file is not to be changed holds for everyone, root too.
  if ((st.st_mode & S_IWUSR) == 0) {
    error_ = kWriteProtected;
    return true;
  }
  // The rename would replace a file the user may not write (only the folder's permission counts
  // for it): such a file is left alone, as an append to it is refused.
  if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    error_ = errno;
    return true;
  }
  return false;
}

bool AtomicFileWriter::ReplacesUnreadable() const {
  if (options_.access != NewFileAccess::OwnerReadWriteReplacingUnreadable) return false;
  struct stat st {};
  return ::stat(target_.c_str(), &st) == 0 && st.st_uid == ::geteuid() &&
         ::faccessat(AT_FDCWD, target_.c_str(), R_OK, AT_EACCESS) != 0;
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Abandon() {
  WaitForFlush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  Unlist(slot_);
  slot_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
}

void AtomicFileWriter::Fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  // Nothing of a failed write stays on the disk, not even while its message is shown.
  const int keep = error_;
  Abandon();
  error_ = keep;
}

bool AtomicFileWriter::Put(struct iovec* pieces, int count) {
  std::uint64_t total = 0;
  for (int i = 0; i < count; ++i) total += pieces[i].iov_len;
  if (!WriteAll(fd_, pieces, count)) {
    Fail(errno);
    return false;
  }
  written_ += total;
#if defined(__linux__)
  // The disk starts on what is written while the rest is still being made, so the sync before
  // the file takes its place has little left to wait for.
  constexpr std::uint64_t kStartWritingEvery = 8 * 1024 * 1024;
  if (written_ - handedToDisk_ >= kStartWritingEvery) {
    ::sync_file_range(fd_, static_cast<off_t>(handedToDisk_), static_cast<off_t>(written_ - handedToDisk_),
                      SYNC_FILE_RANGE_WRITE);
    handedToDisk_ = written_;
    StartFlush();
  }
#endif
  return true;
}

void AtomicFileWriter::StartFlush() {
  if (flushing_.load()) return;  // the one before is still at work
  if (flusher_.joinable()) flusher_.join();
  flushing_.store(true);
  try {
    flusher_ = std::thread([this, fd = fd_] {
      // A failure is reported once only, to whichever sync sees it: it is kept for the commit.
      if (::fdatasync(fd) != 0) {
        int none = 0;
        flushError_.compare_exchange_strong(none, errno != 0 ? errno : EIO);
      }
      flushing_.store(false);
    });
  } catch (...) {
    flushing_.store(false);  // no thread to be had: the commit's sync does it all
  }
}

void AtomicFileWriter::WaitForFlush() {
  if (flusher_.joinable()) flusher_.join();
  flushing_.store(false);
}

bool AtomicFileWriter::FlushBuffer() {
  if (buffer_.empty()) return Ok();
  struct iovec piece {buffer_.data(), buffer_.size()};
  if (!Put(&piece, 1)) return false;
  buffer_.clear();
  return true;
}

void AtomicFileWriter::Write(std::string_view bytes) {
  if (!Ok() || bytes.empty()) return;
  if (buffer_.capacity() < kWriteBuffer) buffer_.reserve(kWriteBuffer);
  if (buffer_.size() + bytes.size() <= kWriteBuffer) {
    buffer_.append(bytes);
    return;
  }
  if (!FlushBuffer()) return;
  if (bytes.size() < kWriteBuffer) {
    buffer_.append(bytes);
    return;
  }
  struct iovec piece {const_cast<char*>(bytes.data()), bytes.size()};
  Put(&piece, 1);
}

void AtomicFileWriter::WriteV(struct iovec* pieces, int count) {
  if (!Ok() || count <= 0 || !FlushBuffer()) return;
  Put(pieces, count);
}

bool AtomicFileWriter::Commit() {
  if (!Ok() || !FlushBuffer()) return false;
  // On the disk before it takes the old file's place, so a crash leaves one or the other whole.
  WaitForFlush();
  if (flushError_.load() != 0) {
    Fail(flushError_.load());
    return false;
  }
  if (::fsync(fd_) != 0) {
    Fail(errno);
    return false;
  }
  struct stat old {};
  mode_t permissions = 0;
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    permissions = old.st_mode & 07777;
  } else {
    struct stat own {};
    if (::fstat(fd_, &own) == 0) permissions = own.st_mode & 07777;
  }
  if (options_.access != NewFileAccess::AsTheOldFile) permissions |= S_IRUSR | S_IWUSR;
  if (::fchmod(fd_, permissions) != 0) {
    Fail(errno);
    return false;
  }
  if (!PutInPlace()) return false;
  const int closed = ::close(fd_);
  fd_ = -1;
  Unlist(slot_);
  slot_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
  if (closed != 0 && errno != EINTR) {
    error_ = errno;  // the file is in place and was synced: only the report is left
    return false;
  }
  return true;
}

bool AtomicFileWriter::PutInPlace() {
  // The target may have changed since the writer was made: the same rules once more.
  if (Refused()) {
    Fail(error_);
    return false;
  }
  if (temp_.empty()) {
    if (options_.mode == TargetMode::CreateNew) {
      if (!LinkUnnamed(fd_, target_)) {
        Fail(errno);
        return false;
      }
      return true;
    }
    // A link under a passing name, then one rename over the target, which is never missing.
    if (!TemporaryNameBeside(folder_, target_, temp_, [this](const std::string& name) { return LinkUnnamed(fd_, name); })) {
      temp_.clear();
      Fail(errno);
      return false;
    }
    slot_ = ListForRemoval(temp_);
  }
  const bool placed = options_.mode == TargetMode::CreateNew ? RenameNoReplace(temp_, target_)
                                                             : ::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!placed) {
    Fail(errno);
    return false;
  }
  temp_.clear();
  return true;
}

bool ReplaceFileAtomically(const std::string& target, std::string_view content, NewFileAccess access, TargetMode mode,
                           int* error) {
  AtomicFileWriter w(target, AtomicFileWriter::Options{access, mode, true});
  w.Write(content);
  const bool ok = w.Commit();
  if (!ok && error) *error = w.Error();
  return ok;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  return !ec && same;
}

namespace {

// Opens the file to append to, under an exclusive lock, making sure the file locked is the one
// that has the name now (another writer may have removed or replaced it while this one waited).
// Returns the descriptor, or -1 with errno set.
int OpenLockedForAppend(const std::string& name, bool& created, bool& readable) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    created = false;
    readable = true;
    int fd = ::open(name.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == EACCES) {  // may be written, not read
      readable = false;
      fd = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    }
    if (fd < 0 && errno == ENOENT) {
      readable = true;
      fd = ::open(name.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
      created = fd >= 0;
    }
    if (fd < 0) return -1;
    struct stat own {};
    if (::fstat(fd, &own) != 0) {
      const int e = errno;
      ::close(fd);
      errno = e;
      return -1;
    }
    if (!S_ISREG(own.st_mode)) return fd;  // a device or a pipe: nothing to lock or cut back
    int locked;
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0) return fd;  // no locks here (some network file systems): append unlocked
    struct stat named {};
    if (::stat(name.c_str(), &named) == 0 && named.st_dev == own.st_dev && named.st_ino == own.st_ino) return fd;
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

bool AppendWhole(const std::string& name, std::string_view bytes, int* error, const WriteCall& write) {
  return AppendWhole(name, [bytes](const AppendTarget&) { return std::string(bytes); }, error, write);
}

bool AppendWhole(const std::string& name, const std::function<std::string(const AppendTarget&)>& make,
                 int* error, const WriteCall& write) {
  bool created = false, readable = true;
  const int fd = OpenLockedForAppend(name, created, readable);
  if (fd < 0) {
    if (error) *error = errno;
    return false;
  }
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const off_t start = regular ? st.st_size : 0;
  AppendTarget target;
  target.fd = regular && readable ? fd : -1;
  target.size = start;
  target.device = static_cast<std::uint64_t>(st.st_dev);
  target.inode = static_cast<std::uint64_t>(st.st_ino);
  const std::string made = make(target);
  std::string_view bytes = made;

  // A last line without a line end (as many editors save) would run into the new header.
  std::string withBreak;
  if (regular && readable && start > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, start - 1) == 1 && last != '\n') {
      withBreak.reserve(bytes.size() + 2);
      withBreak = "\r\n";
      withBreak += bytes;
      bytes = withBreak;
    }
  }

  std::size_t done = 0;
  int failure = 0;
  while (done < bytes.size()) {
    const long n = write ? write(fd, bytes.data() + done, bytes.size() - done)
                         : static_cast<long>(::write(fd, bytes.data() + done, bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno != 0 ? errno : EIO;
      break;
    }
    if (n == 0) {
      failure = EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }

  if (failure != 0 && regular) {
    // Nothing of a half record may stay: the bytes from the old end on are this write's own while
    // the lock is held. The file is never made longer, and when bytes of someone who does not
    // lock follow this write's, they are left rather than taken out with it.
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_size > start && now.st_size <= start + static_cast<off_t>(done)) {
      [[maybe_unused]] const int cut = ::ftruncate(fd, start);
    }
    if (created && ::fstat(fd, &now) == 0 && now.st_size == 0) ::unlink(name.c_str());
  }
  ::close(fd);  // also lets go of the lock
  if (failure != 0) {
    if (error) *error = failure;
    return false;
  }
  return true;
}

std::string FailureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "No space left on the device";
    case EACCES:
    case EPERM:
      return "Permission denied";
    case EISDIR:
      return "It is a folder";
    case EFBIG:
      return "The file is too large";
    case EROFS:
      return "The file system is read-only";
    case ENOENT:
      return "No such file or folder";
    case ENOTDIR:
      return "A part of the path is not a folder";
    case EEXIST:
      return "The file exists";
    case ENOMEM:
      return "not enough memory";
    case kNotRegularFile:
      return "It is not a regular file";
    case kWriteProtected:
      return "It is write-protected";
    default:
      return std::strerror(error);
  }
}

std::string WriteFailureMessage(const std::string& name, int error) {
  std::string message = "Error writing to file: " + name;
  if (error != 0) message += "\r\n" + FailureReason(error);
  return message;
}

std::string FirstField(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
  if (b < line.size() && line[b] == '"') {
    const std::size_t close = line.find('"', b + 1);
    return std::string(line.substr(b + 1, close == std::string_view::npos ? std::string_view::npos : close - b - 1));
  }
  std::size_t e = std::min(line.find(',', b), line.size());
  while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
  return std::string(line.substr(b, e - b));
}

bool FieldNeedsQuotes(std::string_view text) {
  if (text.empty()) return false;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return text.find(',') != std::string_view::npos || text.front() == '"' || blank(text.front()) ||
         blank(text.back());
}

bool NotRegularFile(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::FILE* OpenRegularFile(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

std::int64_t FileLength(const std::string& name) {
  std::error_code ec;
  const auto n = fs::file_size(name, ec);
  if (ec) return -1;
  return static_cast<std::int64_t>(n);
}

}  // namespace melnoka
