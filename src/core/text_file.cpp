#include "core/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include <fcntl.h>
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

bool LineReader::OpenShared(int fd, std::int64_t offset, std::size_t bufferSize) {
  Close();
  failed_ = false;
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  fd_ = fd;
  owns_ = false;
  positional_ = true;
  regular_ = true;
  UseBuffer(std::max(bufferSize, kAlign));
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
