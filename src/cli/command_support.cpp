// What the commands of melnoka-cli and its drawing helper say alike: help asked for, files that
// cannot be read, outputs refused.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {

// Looks at each word before "--", even one that would be an option's value. The commands ask this
// before they parse, so help wins over bad arguments; after "--" the word --help is a plain
// argument.
bool WantsHelp(const Args& args) {
  for (const auto& a : args) {
    if (a == "--") break;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

// Opening alone does not settle it, as a file may open and then fail at its first read, so one
// line is read as well. With a pipe that line is used up and cannot be read again.
bool Readable(const std::string& file) {
  LineReader in;
  if (!in.Open(file)) return false;
  std::string_view line;
  in.ReadLine(line);
  return !in.Failed();
}

void ReportUnreadable(const char* command, const std::string& file, bool needsFile) {
  struct stat st;
  // A command that needs a file takes "-" for a file name like any other.
  const bool standardInput = file == "-" && !needsFile;
  int error = 0;
  if ((standardInput ? ::fstat(STDIN_FILENO, &st) : ::stat(file.c_str(), &st)) != 0) {
    error = errno;
    if (needsFile && file == "-" && error == ENOENT) {
      std::fprintf(stderr, "melnoka-cli %s: cannot read file: -\n%s reads a named file, not standard input\n", command,
                   command);
      return;
    }
  } else if (needsFile && S_ISFIFO(st.st_mode)) {
    std::fprintf(stderr, "melnoka-cli %s: cannot read file: %s\nIt is a pipe: %s needs a file that can be read twice\n",
                 command, file.c_str(), command);
    return;
  } else if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
    std::fprintf(stderr, "melnoka-cli %s: not a regular file or pipe: %s\n", command, file.c_str());
    return;
  } else if (!standardInput) {
    // It is there: opening it once more tells why it does not read (a pipe opens at once).
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // If this second opening succeeds, it has shown no cause, and EIO is reported as the reason.
    error = fd < 0 ? errno : EIO;
    if (fd >= 0) ::close(fd);
  } else {
    error = EIO;
  }
  std::fprintf(stderr, "melnoka-cli %s: cannot read file: %s\n%s\n", command, file.c_str(),
               FailureReason(error).c_str());
}

void ReportRecordUnreadable(const char* command, std::int32_t n, const std::string& file) {
  std::fprintf(stderr, "melnoka-cli %s: Error reading puzzle#%s in file: %s\n", command, WithBlank(n).c_str(),
               file.c_str());
}

// Drops carriage returns, so a message with "\r\n" line ends prints with plain "\n" ones.
std::string PlainLines(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

bool RefusedAsOwnInput(const char* command, const std::string& file, const std::string& out) {
  bool same = false;
  if (file == "-") {
    struct stat in, target;
    // Standard input has no name to compare, so "< a.txt" with an OUT of a.txt is recognised by
    // device and inode together; inode numbers alone repeat across file systems. If OUT does not
    // exist, stat fails and the answer is no.
    same = ::fstat(STDIN_FILENO, &in) == 0 && ::stat(out.c_str(), &target) == 0 && S_ISREG(in.st_mode) &&
           in.st_dev == target.st_dev && in.st_ino == target.st_ino;
  } else {
    same = SameFile(file, out);
  }
  if (same) std::fprintf(stderr, "melnoka-cli %s: Input and output files cannot be same\n", command);
  return same;
}

bool RefusedAsExisting(const char* command, const std::string& out, bool force) {
  if (force || !FileExists(out)) return false;
  std::fprintf(stderr, "melnoka-cli %s: %s exists; --force replaces it\n", command, out.c_str());
  return true;
}

bool OpenInput(const char* command, const std::string& file, LineReader& in) {
  if (file == "-" ? in.OpenStandardInput() : in.OpenStream(file)) return true;
  ReportUnreadable(command, file);
  return false;
}

bool OpenInput(const char* command, const std::string& file, RecordStream& stream, StreamCount count) {
  if (file == "-" ? stream.OpenStandardInput(file, count) : stream.Open(file, count)) return true;
  ReportUnreadable(command, file);
  return false;
}

StandardOutputFile::StandardOutputFile(const char* command) : command_(command) {
  const char* tmp = std::getenv("TMPDIR");
  // TMPDIR counts only as an absolute path; unset, empty or relative, it gives way to /tmp.
  // mkdtemp replaces the X's in pattern itself, so pattern holds the folder's real name
  // afterwards.
  std::string pattern = (tmp && *tmp == '/' ? std::string(tmp) : std::string("/tmp")) + "/melnoka-cli.XXXXXX";
  if (::mkdtemp(pattern.data())) {
    folder_ = pattern;
    // Only the name is settled here; the file is created by whoever writes to it. On failure path_
    // stays empty, which callers must check before use.
    path_ = folder_ + "/out";
  } else {
    ReportWriteFailure("melnoka-cli " + std::string(command) + ": cannot make a temporary folder for standard output",
                       errno);
  }
}

StandardOutputFile::~StandardOutputFile() {
  // An empty folder_ means there is nothing to remove. Otherwise the file goes first, because
  // rmdir removes only an empty folder; if no file was written, unlink just fails and the folder
  // still goes.
  if (folder_.empty()) return;
  ::unlink(path_.c_str());
  ::rmdir(folder_.c_str());
}

bool StandardOutputFile::Send() {
  std::FILE* in = std::fopen(path_.c_str(), "rb");
  if (!in) {
    ReportWriteFailure("melnoka-cli " + std::string(command_) + ": cannot read back " + path_, errno);
    return false;
  }
  char buffer[64 * 1024];
  std::size_t got;
  // Copies in blocks of up to 64 KiB. A short write ends the loop early and leaves the error flag
  // of stdout set; the result then comes from OutputWritten.
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    if (std::fwrite(buffer, 1, got, stdout) != got) break;
  std::fclose(in);
  return OutputWritten(command_);
}

}  // namespace melnoka::cli
