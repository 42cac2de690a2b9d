#include "core/xdg_folder.h"

#include <cstdlib>
#include <system_error>

namespace melnoka {

std::string XdgFolder(const char* envVar, const char* homeSubdir,
                      const std::optional<std::filesystem::path>& fallback) {
  namespace fs = std::filesystem;
  fs::path base;
  const char* xdg = std::getenv(envVar);
  const char* home = std::getenv("HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (home && *home)
    base = fs::path(home) / homeSubdir;
  else if (fallback)
    base = *fallback;
  else
    return "";
  const fs::path folder = base / "Melnoka";
  std::error_code ec;
  fs::create_directories(folder, ec);  // a folder that cannot be made shows up when its files are written
  return folder.string() + "/";
}

}  // namespace melnoka
