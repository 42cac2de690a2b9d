// melnoka-cli print: printed pages of a puzzle file, or of one puzzle and its solution, as a
// PDF file, drawn exactly as the desktop program prints them. The drawing is the helper's;
// what can be refused without drawing is refused here first.
#include "cli/cli_commands.h"
#include "cli/draw_args.h"
#include "cli/drawing_helper.h"

namespace melnoka::cli {

int Print(const Args& args) {
  PrintArgs a;
  TargetMode mode{};
  const int refused = CheckPrint(args, a, mode);
  return refused >= 0 ? refused : RunDrawingHelper("print");
}

}  // namespace melnoka::cli
