// melnoka-cli-draw: the commands of melnoka-cli that draw (printed pages, the bitmap of a
// board), run on Qt. melnoka-cli hands their command lines over as they are, so the messages,
// outputs and exit statuses are those of melnoka-cli.
#include <QHashSeed>
#include <csignal>
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli_draw/draw_commands.h"

int main(int argc, char** argv) {
  // Qt's hash tables in the same order on every run, so the same pages make the same PDF bytes.
  QHashSeed::setDeterministicGlobalSeed();
  // A file size limit (ulimit -f) then fails the write, which is reported, instead of ending the
  // program in the middle of a document.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string name = argc >= 2 ? argv[1] : "";
  int (*run)(const melnoka::cli::Args&) = nullptr;
  if (name == "print") run = melnoka::cli::DrawPrint;
  if (name == "export") run = melnoka::cli::DrawBitmap;
  if (!run) {
    std::fprintf(stderr, "melnoka-cli-draw: draws for melnoka-cli (print, export --bmp), not '%s'\n", name.c_str());
    return 2;
  }
  const melnoka::cli::Args args(argv + 2, argv + argc);
  const int status = run(args);
  // Output that did not reach its file is a failure, whatever the command made of it.
  if (!melnoka::cli::OutputWritten(name)) return status == 0 ? 1 : status;
  return status;
}
