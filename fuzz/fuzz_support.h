// What the harnesses share: a private scratch folder per fuzzing process, writing an input into
// a file there, and user ports that answer at once.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/program_state.h"
#include "core/user_port.h"

namespace melnoka::fuzz {

// A folder of this process's own under TMPDIR (or /tmp), ending in the separator. A fast
// TMPDIR (a RAM disk) makes the runs quicker, as every input goes through the file system.
inline const std::string& ScratchFolder() {
  static const std::string dir = [] {
    const char* t = std::getenv("TMPDIR");
    std::filesystem::path p = std::filesystem::path(t && *t ? t : "/tmp") /
                              ("melnoka-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    return p.string() + "/";
  }();
  return dir;
}

inline bool WriteFile(const std::string& name, std::string_view bytes) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Stops the run with a message on standard error, so the fuzzer saves the input that did it.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

// Counts the message boxes.
class CountingPort : public SilentPort {
 public:
  explicit CountingPort(ProgramState&) {}
  void MessageOk(const std::string&) override { ++messages; }
  int messages = 0;
};

}  // namespace melnoka::fuzz
