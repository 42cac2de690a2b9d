// The arguments of the two commands that draw, print and export, and the checks made before
// anything is drawn: melnoka-cli makes them before it hands a command line to its drawing
// helper, and the helper makes them again on the command line it is given.
#pragma once

#include <cstdint>
#include <string>

#include "cli/cli_commands.h"
#include "core/text_file.h"

namespace melnoka::cli {

struct PrintArgs {
  std::string file, out;
  std::int32_t from = 1, to = -1, current = 0, perPage = 1;
  bool solutions = false, force = false, currentPage = false, letter = false;
};

// print: help, the arguments, the file to read and the file to write. Returns -1 with a and
// mode filled when the pages are to be drawn, else the exit status (the reason said).
int CheckPrint(const Args& args, PrintArgs& a, TargetMode& mode);

struct ExportArgs {
  std::string file;
  std::int32_t n = 0;
  std::string format;  // "--text", "--xls" or "--bmp"
  std::string out;
  std::string scheme;
  bool force = false;
};

// export: help, the arguments, and an output that is the input. Returns -1 with a filled when
// the export is to be made, else the exit status (the reason said).
int CheckExport(const Args& args, ExportArgs& a);

}  // namespace melnoka::cli
