// Where the program and the maker's puzzle collection can be had: the one place the about
// window's download button and the footers of exported files take the address from.
#pragma once

#include <string>

#include "core/build_settings.h"

namespace melnoka {

// The address the about window opens and exported drawings name; ProgramState::DownloadAddress
// starts with it. Empty when the build names none.
inline constexpr const char* kDefaultDownloadAddress = kHomepage;

// The footer line of printed pages and text exports that names where the program can be had,
// or, with no address, the program and its version.
inline std::string DownloadLine(const std::string& address, const std::string& lead) {
  return address.empty() ? std::string("Made with Melnoka ") + kVersion : lead + address;
}

}  // namespace melnoka
