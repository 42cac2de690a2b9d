// The commands of melnoka-cli. Each takes the arguments after its name and returns the exit
// status: 0 done, 1 failed, 2 bad arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "puzzlefile/record_stream.h"

namespace melnoka::cli {

using Args = std::vector<std::string>;

int Count(const Args& args);
int Show(const Args& args);
int Solve(const Args& args);
int Steps(const Args& args);
int Rate(const Args& args);
int Create(const Args& args);
int Sort(const Args& args);
int Export(const Args& args);
int Print(const Args& args);

// A message of the program with its CR LF line breaks as plain line ends.
std::string PlainLines(const std::string& text);

// True when args asks for help ("--help" or "-h").
bool WantsHelp(const Args& args);

// True when the file opens and its first bytes read (a folder opens, but does not read).
bool Readable(const std::string& file);

// Says on standard error that FILE cannot be read, naming the command and the file, with the
// reason on the next line ("No such file or folder", "Permission denied"). For a command that
// needs a file (needsFile), a pipe is named as one, and for a "-" that names no file the
// message says the command reads a named file, not standard input.
void ReportUnreadable(const char* command, const std::string& file, bool needsFile = false);

// "melnoka-cli COMMAND: Error reading puzzle# N in file: FILE", the program's own message for a
// record that does not read.
void ReportRecordUnreadable(const char* command, std::int32_t n, const std::string& file);

// Opens FILE for a command that reads it once from start to end: a regular file, a pipe, or
// standard input for "-". Anything else (a folder, a device, a socket) is refused at once with a
// message naming it; false then, the message printed.
bool OpenInput(const char* command, const std::string& file, LineReader& in);
// True, having said "Input and output files cannot be same", when OUT is the command's input
// FILE: the same name, another spelling, a link, or the file behind standard input for "-".
bool RefusedAsOwnInput(const char* command, const std::string& file, const std::string& out);
// True, having said "OUT exists; --force replaces it", when OUT is there and --force was not given.
bool RefusedAsExisting(const char* command, const std::string& out, bool force);
bool OpenInput(const char* command, const std::string& file, RecordStream& stream,
               StreamCount count = StreamCount::WholeFile);

// An output of "-" for a command that writes a whole file: the command writes a file of its own
// in a private temporary folder (Path), and Send then copies it whole to standard output. The
// folder goes with the object.
class StandardOutputFile {
 public:
  explicit StandardOutputFile(const char* command);
  ~StandardOutputFile();
  StandardOutputFile(const StandardOutputFile&) = delete;
  StandardOutputFile& operator=(const StandardOutputFile&) = delete;
  // "" when no temporary folder could be made (said on standard error).
  const std::string& Path() const { return path_; }
  // The file to standard output; false, said once with the reason, when that fails.
  bool Send();

 private:
  const char* command_;
  std::string folder_, path_;
};

}  // namespace melnoka::cli
