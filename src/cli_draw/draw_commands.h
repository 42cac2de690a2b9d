// The commands of the drawing helper: the command lines melnoka-cli hands over, drawn. Each
// takes the arguments after the command's name and returns the exit status as melnoka-cli's
// commands do.
#pragma once

#include "cli/cli_commands.h"

namespace melnoka::cli {

// print: the PDF pages.
int DrawPrint(const Args& args);
// export --bmp: the picture of the board.
int DrawBitmap(const Args& args);

}  // namespace melnoka::cli
