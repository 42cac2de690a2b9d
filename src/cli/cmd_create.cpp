#include <cstdio>

#include "cli/cli_commands.h"

namespace melnoka::cli {

int Create(const Args&) {
  std::fprintf(stderr, "melnoka-cli: not built yet\n");
  return 2;
}

}  // namespace melnoka::cli
