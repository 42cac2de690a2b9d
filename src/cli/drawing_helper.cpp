#include "cli/drawing_helper.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace melnoka::cli {

namespace {

std::vector<char*> gArguments;  // argv as main() got it, with its closing null

#if defined(MELNOKA_CLI_DRAW_HELPER)
// The folder this program was started from (links followed), ending in '/'; "" if unknown.
std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n > 0 && static_cast<std::size_t>(n) < path.size()) {
    path.resize(static_cast<std::size_t>(n));
  } else if (!gArguments.empty() && gArguments[0] && std::strchr(gArguments[0], '/')) {
    path = gArguments[0];
  } else {
    return {};
  }
  return path.substr(0, path.rfind('/') + 1);
}
#endif

}  // namespace

void RememberArguments(int argc, char** argv) { gArguments.assign(argv, argv + argc + 1); }

int RunDrawingHelper(const char* command) {
#if defined(MELNOKA_CLI_DRAW_HELPER)
  // Beside this program in the build folder; in the folder of helper programs once installed.
  const std::string own = OwnFolder();
  std::string helper;
  int error = ENOENT;
  for (const std::string& folder : {own, own + MELNOKA_CLI_HELPER_FROM_BIN + "/"}) {
    helper = folder + MELNOKA_CLI_DRAW_HELPER;
    if (gArguments.empty() || ::access(helper.c_str(), F_OK) != 0) continue;
    std::vector<char*> argv = gArguments;
    argv[0] = helper.data();
    std::fflush(nullptr);
    ::execv(helper.c_str(), argv.data());
    error = errno;
    break;
  }
  std::fprintf(stderr, "melnoka-cli %s: cannot start %s: %s\n", command, helper.c_str(), std::strerror(error));
#else
  std::fprintf(stderr, "melnoka-cli %s: this build has no Qt\n", command);
#endif
  return 1;
}

}  // namespace melnoka::cli
