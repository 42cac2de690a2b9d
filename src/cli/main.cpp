// melnoka-cli: the engine of the desktop program for scripts.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "cli/qt_app.h"
#include "core/build_settings.h"
#include "core/text_file.h"
#include "core/text_value.h"
#include "puzzlefile/writer.h"

namespace melnoka::cli {

bool WantsHelp(const Args& args) {
  for (const auto& a : args) {
    if (a == "--") break;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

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

}  // namespace melnoka::cli

namespace {

struct Command {
  const char* name;
  int (*run)(const melnoka::cli::Args&);
  const char* summary;
};

const Command kCommands[] = {
    {"count", melnoka::cli::Count, "count FILE            number of puzzles in a puzzle file"},
    {"show", melnoka::cli::Show, "show FILE N           print record N as the program writes it"},
    {"solve", melnoka::cli::Solve, "solve FILE [A[-B]]    solve records A to B (default: all) by the rules"},
    {"steps", melnoka::cli::Steps, "steps FILE N          every step of the demonstration solve of record N"},
    {"create", melnoka::cli::Create, "create ...            create puzzles and append them to a file"},
    {"sort", melnoka::cli::Sort, "sort IN OUT --by K    sort the puzzles of a file into another file"},
    {"export", melnoka::cli::Export, "export FILE N ...     record N as a text drawing, a worksheet or a bitmap"},
    {"print", melnoka::cli::Print, "print FILE --pdf OUT  printed pages of puzzles or solutions as a PDF file"},
};

void Usage(std::FILE* out) {
  std::fprintf(out,
               "usage: melnoka-cli COMMAND [ARGS]   (melnoka-cli COMMAND --help for more)\n"
               "       melnoka-cli --help | --version\n");
  for (const auto& c : kCommands) std::fprintf(out, "  %s\n", c.summary);
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit (ulimit -f) then fails the write, which is cut back and reported, instead of
  // ending the program in the middle of a record.
  std::signal(SIGXFSZ, SIG_IGN);
  melnoka::cli::RememberArguments(argc, argv);
  if (argc < 2) {
    Usage(stderr);
    return 2;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    Usage(stdout);
    return melnoka::cli::OutputWritten("help") ? 0 : 1;
  }
  if (name == "--version") {
    std::printf("melnoka-cli %s\n", melnoka::kVersion);
    return melnoka::cli::OutputWritten("version") ? 0 : 1;
  }
  if (name.size() > 1 && name[0] == '-') {
    std::fprintf(stderr, "melnoka-cli: unknown option '%s'\n", name.substr(0, name.find('=')).c_str());
    Usage(stderr);
    return 2;
  }
  melnoka::cli::Args args(argv + 2, argv + argc);
  for (const auto& c : kCommands) {
    if (name != c.name) continue;
    const int status = c.run(args);
    // Output that did not reach its file is a failure, whatever the command made of it.
    if (!melnoka::cli::OutputWritten(name)) return status == 0 ? 1 : status;
    return status;
  }
  std::fprintf(stderr, "melnoka-cli: unknown command '%s'\n", name.c_str());
  Usage(stderr);
  return 2;
}
