// Replacing and extending files so that a failure never leaves a half-written file behind:
// the replace-by-rename of every writer, appends under a lock, and the reasons of failures.
#include "core/text_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melnoka {

namespace fs = std::filesystem;

namespace {

// A hidden name beside target that nobody uses yet: ".NAME.<pid>.<hex>.tmp", the writing
// process's id in it so a later run can tell a file left by a run that was killed. Made by
// make(name), which returns false with errno EEXIST when the name is taken (then another is
// tried).
template <class Make>
bool TemporaryNameBeside(const std::string& folder, const std::string& target, std::string& tempName, Make&& make) {
  std::random_device rd;
  std::uint64_t x = (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
                    static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string base = fs::path(target).filename().string();
  for (int attempt = 0; attempt < 20; ++attempt) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    char tag[48];
    std::snprintf(tag, sizeof tag, "%ld.%012llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(x >> 16));
    std::string name = folder + "/." + base + "." + tag + ".tmp";
    if (make(name)) {
      tempName = std::move(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// The id of the process that made `entry` as a temporary file for `base` (".BASE.<pid>.<12
// hex>.tmp"), or 0 when the name is not one of those.
long TemporaryFileOwner(std::string_view entry, std::string_view base) {
  constexpr std::string_view tail = ".tmp";
  const std::size_t head = base.size() + 2;  // ".BASE."
  if (entry.size() < head + 2 + 12 + tail.size() || entry[0] != '.' || entry.substr(1, base.size()) != base ||
      entry[head - 1] != '.' || entry.substr(entry.size() - tail.size()) != tail)
    return 0;
  const std::string_view middle = entry.substr(head, entry.size() - head - tail.size());
  const std::size_t dot = middle.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot > 10 || middle.size() - dot - 1 != 12) return 0;
  long pid = 0;
  for (char c : middle.substr(0, dot)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  for (char c : middle.substr(dot + 1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
  return pid;
}

// Takes away the temporary files for target that runs killed before their rename left: this
// user's regular files of that name whose process is gone. A live process's file is its own.
// Tidying only, done without memory of its own: whatever fails leaves the write as it was.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& target) noexcept {
  const int saved = errno;
  std::string_view base = target;
  if (const std::size_t slash = base.rfind('/'); slash != std::string_view::npos) base.remove_prefix(slash + 1);
  if (DIR* dir = ::opendir(folder.c_str())) {
    const long self = static_cast<long>(::getpid());
    while (const dirent* e = ::readdir(dir)) {
      const long pid = TemporaryFileOwner(e->d_name, base);
      if (pid <= 0 || pid == self) continue;
      if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
      struct stat st {};
      if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
          st.st_uid == ::geteuid())
        ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
  }
  errno = saved;
}

// Makes the folder's new entry durable: without it a power cut can bring back the old file.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  [[maybe_unused]] const int synced = ::fsync(fd);  // file systems that cannot sync a folder say EINVAL
  ::close(fd);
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

// Writes all of the bytes, going on after a short write. False with errno set.
bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, std::min<std::size_t>(size, SSIZE_MAX));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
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
  RemoveAbandonedTemporaries(folder_, target_);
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

bool AtomicFileWriter::Put(std::string_view bytes) {
  if (!WriteAll(fd_, bytes.data(), bytes.size())) {
    Fail(errno);
    return false;
  }
  written_ += bytes.size();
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
  if (!Put(buffer_)) return false;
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
  Put(bytes);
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
      SyncFolder(folder_);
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
  SyncFolder(folder_);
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
// Returns the descriptor, or -1 with the errno (or kWriteProtected) in `failure`.
int OpenLockedForAppend(const std::string& name, bool& created, bool& readable, int& failure) {
  failure = 0;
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
    if (fd < 0) {
      failure = errno;
      // A user who may not open it hears the owner's word first, as root would.
      struct stat seen {};
      if (failure == EACCES && ::stat(name.c_str(), &seen) == 0 && S_ISREG(seen.st_mode) &&
          (seen.st_mode & S_IWUSR) == 0)
        failure = kWriteProtected;
      return -1;
    }
    struct stat own {};
    if (::fstat(fd, &own) != 0) {
      failure = errno;
      ::close(fd);
      return -1;
    }
    // The owner's word that the file is not to be changed holds for appends as for
    // replacements, whoever runs the program (root too).
    if (S_ISREG(own.st_mode) && !created && (own.st_mode & S_IWUSR) == 0) {
      failure = kWriteProtected;
      ::close(fd);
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
  failure = EAGAIN;
  return -1;
}

}  // namespace

bool AppendWhole(const std::string& name, std::string_view bytes, int* error, const WriteCall& write) {
  return AppendWhole(name, [bytes](const AppendTarget&) { return std::string(bytes); }, error, write);
}

bool AppendWhole(const std::string& name, const std::function<std::string(const AppendTarget&)>& make,
                 int* error, const WriteCall& write) {
  bool created = false, readable = true;
  int refused = 0;
  const int fd = OpenLockedForAppend(name, created, readable, refused);
  if (fd < 0) {
    if (error) *error = refused;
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

Text FailureText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return MELNOKA_TEXT("Files", "No space left on the device");
    case EACCES:
    case EPERM:
      return MELNOKA_TEXT("Files", "Permission denied");
    case EISDIR:
      return MELNOKA_TEXT("Files", "It is a folder");
    case EFBIG:
      return MELNOKA_TEXT("Files", "The file is too large");
    case EROFS:
      return MELNOKA_TEXT("Files", "The file system is read-only");
    case ENOENT:
      return MELNOKA_TEXT("Files", "No such file or folder");
    case ENOTDIR:
      return MELNOKA_TEXT("Files", "A part of the path is not a folder");
    case EEXIST:
      return MELNOKA_TEXT("Files", "The file exists");
    case ENOMEM:
      return MELNOKA_TEXT("Files", "not enough memory");
    case kNotRegularFile:
      return MELNOKA_TEXT("Files", "It is not a regular file");
    case kWriteProtected:
      return MELNOKA_TEXT("Files", "It is write-protected");
    default:
      // The system's own words, as they are.
      return Text("Files", "%1").Arg(std::string(std::strerror(error)));
  }
}

std::string FailureReason(int error) { return FailureText(error).English(); }

Text WriteFailureText(const std::string& name, int error) {
  if (error == 0) return MELNOKA_TEXT("Files", "Error writing to file: %1").Arg(name);
  return MELNOKA_TEXT("Files", "Error writing to file: %1\r\n%2").Arg(name).Arg(FailureText(error));
}

std::string WriteFailureMessage(const std::string& name, int error) { return WriteFailureText(name, error).English(); }

}  // namespace melnoka
