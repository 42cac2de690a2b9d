#include "core/xdg_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace melnoka {

namespace {

// The home folder of the user running the program: $HOME, else the user database's entry.
// "" when neither gives an absolute path.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return "";
}

}  // namespace

std::string XdgFolder(const char* envVar, const char* homeSubdir, FolderUse use) {
  namespace fs = std::filesystem;
  fs::path base;
  const char* xdg = std::getenv(envVar);
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    base = fs::path(home) / homeSubdir;
  }
  const fs::path folder = base / "Melnoka";
  std::error_code ec;
  // A folder that cannot be made shows up when its files are written.
  if (use == FolderUse::Make) fs::create_directories(folder, ec);
  return folder.string() + "/";
}

}  // namespace melnoka
