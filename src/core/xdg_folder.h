// The program's folders under the user's XDG base folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace melnoka {

// The folder "Melnoka" in the folder the variable envVar names (only when it is an absolute
// path), else in homeSubdir of $HOME, else in fallback; made when missing and given with a
// closing '/'. "" when there is no home and no fallback.
std::string XdgFolder(const char* envVar, const char* homeSubdir,
                      const std::optional<std::filesystem::path>& fallback = std::nullopt);

}  // namespace melnoka
