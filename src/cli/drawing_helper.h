// The hand-over of the commands that draw (bitmaps, printed pages) to the drawing helper.
//
// melnoka-cli itself links no Qt, so the commands that only read and write files start in a few
// milliseconds and a few megabytes. Its drawing commands run in melnoka-cli-draw, a program of
// its own on Qt (beside melnoka-cli in the build, in the folder of helper programs once
// installed): melnoka-cli hands the whole command line over (exec), so output, exit status,
// standard input and signals are the helper's own.
#pragma once

namespace melnoka::cli {

// Kept from main() for a hand-over to the drawing helper.
void RememberArguments(int argc, char** argv);

// Runs the command line in melnoka-cli-draw, replacing this process. Returns only when that
// cannot be done: 1, with "melnoka-cli COMMAND: this build has no Qt" (no helper was built) or
// the reason the helper could not be started on standard error.
int RunDrawingHelper(const char* command);

}  // namespace melnoka::cli
