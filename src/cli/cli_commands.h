// The commands of melnoka-cli. Each takes the arguments after its name and returns the exit
// status: 0 done, 1 failed, 2 bad arguments.
#pragma once

#include <string>
#include <vector>

namespace melnoka::cli {

using Args = std::vector<std::string>;

int Count(const Args& args);
int Show(const Args& args);
int Solve(const Args& args);
int Steps(const Args& args);
int Create(const Args& args);
int Export(const Args& args);
int Print(const Args& args);

// True when args asks for help ("--help" or "-h").
bool WantsHelp(const Args& args);

// True when the file opens and its first bytes read (a folder opens, but does not read).
bool Readable(const std::string& file);

}  // namespace melnoka::cli
