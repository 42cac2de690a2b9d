// melnoka-cli: the engine of the desktop program for scripts.
#include <csignal>
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/cli_commands.h"
#include "cli/drawing_helper.h"
#include "core/build_settings.h"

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
    {"rate", melnoka::cli::Rate, "rate FILE [A[-B]]     solutions and difficulty of records A to B (default: all)"},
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
