// Reading text files line by line through a fixed buffer, and replacing or extending files so
// that a failure never leaves a half-written file behind.
#pragma once

#include "core/text.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>


namespace melnoka {

// A forward reader of the lines of one file. Lines end at LF; a CR right before the LF is
// dropped, so CR LF and bare LF files read alike; a last line without LF is still a line.
// Memory stays fixed whatever the size of the file: a line longer than kMaxLine keeps only its
// first kMaxLine bytes.
class LineReader {
 public:
  static constexpr std::size_t kBufferSize = 128 * 1024;
  static constexpr std::size_t kSmallBuffer = 1024;  // room beyond a small file's own size
  static constexpr std::size_t kMaxLine = 1024 * 1024;
  // The buffer starts on this boundary, and every byte in it sits at the same distance from a
  // boundary as in the file: the kernel then copies whole aligned blocks, several times faster
  // than into a buffer that starts a few bytes off.
  static constexpr std::size_t kAlign = 64;

  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens a regular file for reading (closing any file open before). False when it cannot be
  // opened or is something else: a folder, a device, a socket or a pipe is turned away at once,
  // without waiting for a writer. The buffer holds at most bufferSize bytes: a reader that
  // only takes a record here and there needs no more than a few pages.
  bool Open(const std::string& name, std::size_t bufferSize = kBufferSize);
  // As Open, but a pipe is also taken, to be read once from its start. A named pipe is read as
  // cat reads it: the open waits for a writer (an interrupt ends the wait) and reading goes on
  // until the last writer has closed it.
  bool OpenStream(const std::string& name);
  // Standard input, when it is a regular file or a pipe.
  bool OpenStandardInput();
  // Reads the regular file open on fd from byte `offset` on, which must start a line. The
  // descriptor stays the caller's: several readers may share one, each reading by position.
  bool OpenShared(int fd, std::int64_t offset, std::size_t bufferSize = kBufferSize);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // True when the open file is a regular file, so it can be read again.
  bool IsRegular() const { return regular_; }
  // Starts again at the first byte of the file.
  bool Rewind();
  // Goes on reading at byte `offset` of a regular file, which must start a line. Cheap when the
  // byte is still in the buffer.
  bool SeekTo(std::int64_t offset);

  // The next line, valid until the next call. False at the end of the file or on a read error.
  bool ReadLine(std::string_view& line);
  // Skips to the next line whose first character is `first` and returns it (as ReadLine).
  // Scans the buffer for the character alone, so lines in between cost next to nothing.
  bool NextLineStartingWith(char first, std::string_view& line);

  // Where in the file the line last returned starts, and the byte after it (its line end
  // included), where reading goes on.
  std::int64_t LineStart() const { return lineStart_; }
  std::int64_t Offset() const { return endOffset_ - static_cast<std::int64_t>(end_ - pos_); }
  // The open file's descriptor (-1 when none), to be shared with OpenShared.
  int Descriptor() const { return fd_; }

  // True once reading has failed (as opposed to reaching the end of the file).
  bool Failed() const { return failed_; }
  // True when the line last returned by ReadLine was longer than kMaxLine and so was cut.
  bool LineCut() const { return lineCut_; }

 private:
  bool OpenDescriptor(int fd, bool pipes, bool named, std::size_t bufferSize = kBufferSize);  // takes fd over; false (and closes it) if refused
  void UseBuffer(std::size_t size);
  void EmptyBufferAt(std::int64_t offset);
  bool Fill();  // reads more bytes after the unread ones; false when nothing more came
  void AppendKept(const char* begin, std::size_t n);  // into longLine_, up to kMaxLine
  std::string_view Finish(const char* begin, const char* end);

  struct AlignedFree {
    void operator()(char* p) const;
  };
  int fd_ = -1;
  bool owns_ = true;         // the descriptor is closed with the reader
  bool positional_ = false;  // reads by position (pread), not from the descriptor's own offset
  std::unique_ptr<char[], AlignedFree> buffer_;
  std::size_t capacity_ = 0;
  // Buffer indexes: [first_, end_) holds the file bytes up to endOffset_, pos_ is the next unread.
  std::size_t first_ = 0, pos_ = 0, end_ = 0;
  std::int64_t endOffset_ = 0, lineStart_ = 0;
  bool eof_ = false, failed_ = false;
  bool regular_ = false;
  bool lineCut_ = false;
  bool atLineStart_ = true;  // the byte before pos_ ended a line (or pos_ is the file's start)
  std::string longLine_;
};

// What the new file of a replacement may be used for by its owner.
enum class NewFileAccess {
  AsTheOldFile,     // the permissions of the file it replaces
  OwnerReadWrite,   // those, and always readable and writable by its owner (the program's own files)
  // As OwnerReadWrite, and an old file of this user's that cannot even be read is replaced too:
  // the program's own file that is of no use to anyone as it is (a configuration of mode 000).
  OwnerReadWriteReplacingUnreadable,
};

// What happens when a file has the target's name by the time the new one is put in place.
enum class TargetMode {
  ReplaceExisting,  // it is replaced (the person was asked, or the file is the program's own)
  // It is left as it is and the write fails with EEXIST: nobody was asked about replacing it, so a
  // file made meanwhile by someone else (another run writing to the same name) is never lost.
  CreateNew,
};

// The mode for a writer whose overwrite question is being settled now: ReplaceExisting when the
// name is taken now (also by a dangling link), CreateNew when it is free.
TargetMode TargetModeNow(const std::string& target);

// Failures of a write that have no errno of their own; FailureReason words them as well.
inline constexpr int kNotRegularFile = -2;  // a device, pipe or socket has the name
inline constexpr int kWriteProtected = -3;  // its owner has taken away the write permission

// Writes content to a new temporary file in the folder of `target` and puts it in the target's
// place, so `target` is either replaced whole or left exactly as it was. Only a missing target
// or a regular file that may be written is replaced: a rename needs only the folder's
// permission, so a file whose owner-write bit is off (whoever runs the program, root too), one
// this user may not write, a folder, a device or a pipe is refused and left byte for byte as it
// was. False on any failure, with the errno (or a code above) in `error` when given; no
// temporary file is left.
bool ReplaceFileAtomically(const std::string& target, std::string_view content,
                           NewFileAccess access = NewFileAccess::AsTheOldFile,
                           TargetMode mode = TargetMode::ReplaceExisting, int* error = nullptr);

// The same for content that comes in pieces: Write them, then Commit; a writer that is destroyed
// or abandoned without a Commit leaves the target as it was.
//
// The temporary file has no name while it is written (an unnamed file of the target's folder),
// so a run that is killed leaves nothing behind; it gets the target's name only when whole. On
// a file system without unnamed files it is a hidden file beside the target instead, removed on
// any failure, on Abandon, and when the program is ended by SIGINT or SIGTERM.
class AtomicFileWriter {
 public:
  struct Options {
    NewFileAccess access = NewFileAccess::AsTheOldFile;
    TargetMode mode = TargetMode::ReplaceExisting;
    // False takes the named temporary file even where unnamed ones can be made (for tests of
    // the file systems that have none).
    bool unnamed = true;
  };
  explicit AtomicFileWriter(const std::string& target, NewFileAccess access = NewFileAccess::AsTheOldFile);
  AtomicFileWriter(const std::string& target, const Options& options);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Ok() const { return fd_ >= 0 && error_ == 0; }
  // Small pieces are gathered; a large one goes out straight from where it lies.
  void Write(std::string_view bytes);
  // Makes the file whole on the disk and puts it in the target's place. False on any failure.
  bool Commit();
  // Drops the temporary file at once; the target stays as it was.
  void Abandon();
  // The errno (or a code above) of the first failure, 0 while there is none.
  int Error() const { return error_; }
  // True when the temporary file has a name in the folder (no unnamed files there).
  bool Named() const { return !temp_.empty(); }

 private:
  void Open();
  void Fail(int error);
  bool FlushBuffer();
  bool Put(std::string_view bytes);  // writes them all; false (and failed) when it cannot
  bool Refused();  // the target as it is now may not be replaced (error_ then says why)
  bool PutInPlace();
  bool ReplacesUnreadable() const;  // the old file is this user's and cannot be read
  void StartFlush();    // has the disk make what was handed to it durable, on a thread of its own
  void WaitForFlush();  // until that is done; its failure becomes the writer's

  std::string target_, folder_, temp_;
  Options options_;
  int fd_ = -1;
  int error_ = 0;
  int slot_ = -1;  // in the list of named files removed on a signal
  std::uint64_t written_ = 0, handedToDisk_ = 0;
  std::string buffer_;
  // A flush of the disk's cache costs about as much as the data it holds: done now and then
  // while the rest is still being made, the one before the file takes its place is short.
  std::thread flusher_;
  std::atomic<bool> flushing_{false};
  std::atomic<int> flushError_{0};
};

// How an append puts bytes into its file, as ::write does: the count written, or -1 with errno
// set. Tests give their own to make a write fail part of the way through.
using WriteCall = std::function<long(int fd, const char* bytes, std::size_t count)>;

// Appends bytes as one record of the file. The record starts on a line of its own: a file whose
// last line has no line end gets CR LF first. Writers that append this way hold an advisory lock
// on the file from measuring its end to the cut-back of a failure, so two programs appending to
// one file never lose each other's records; a failed write takes out only its own bytes (never
// extending the file), and a file the append created is removed again. False on failure, with
// the errno in `error` when it is given.
bool AppendWhole(const std::string& name, std::string_view bytes, int* error = nullptr,
                 const WriteCall& write = {});

// The file an append has locked, as it stands when the append's bytes are made.
struct AppendTarget {
  int fd = -1;            // for pread; -1 when the file may be written but not read
  std::int64_t size = 0;  // its length before this append
  std::uint64_t device = 0, inode = 0;
};

// As above, with the bytes made by `make` under the lock from the file as it is then, so what
// they say about the file (such as the number of the record they add) cannot be overtaken by
// another writer. `make` is called once, before anything is written.
bool AppendWhole(const std::string& name, const std::function<std::string(const AppendTarget&)>& make,
                 int* error = nullptr, const WriteCall& write = {});

// The reason of a failed file operation in the words the program's messages use ("No space left
// on the device", "Permission denied", "It is a folder", "The file is too large", ...).
std::string FailureReason(int error);
// The same as a text for the window to translate.
Text FailureText(int error);

// The message of a write that failed: "Error writing to file: NAME", and the reason on the next
// line when the failure has one (error is not 0).
std::string WriteFailureMessage(const std::string& name, int error);
Text WriteFailureText(const std::string& name, int error);

// The first comma-delimited field of a line: leading blanks and tabs skipped; a field that opens
// with a double quote runs to the next double quote and is taken without the quotes; any other
// field runs to the first comma, its trailing blanks and tabs dropped.
std::string FirstField(std::string_view line);

// True when FirstField would not read `text` back from a line holding it as it is: it holds a
// comma, starts with a double quote, or has blanks or tabs at either end.
bool FieldNeedsQuotes(std::string_view text);

// True when the two names are one file: the same text, or the same file on disk (another
// spelling of the path, a link, a second hard link). Names that differ in letter case alone are
// different files.
bool SameFile(const std::string& a, const std::string& b);

// True when name is there but is not a regular file (a folder, device, socket or pipe, also
// behind a link): such a file is neither read as puzzles nor written to.
bool NotRegularFile(const std::string& name);

// Opens a regular file for reading bytes without ever waiting on it (a named pipe without a
// writer would hold the program); nullptr for anything else or when it cannot be opened.
std::FILE* OpenRegularFile(const std::string& name);

// The size of a file, or -1 when it cannot be found.
std::int64_t FileLength(const std::string& name);

}  // namespace melnoka
