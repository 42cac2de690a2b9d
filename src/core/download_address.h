// Where the program and the maker's puzzle collection can be had: the one place the about
// window's download button and the footers of exported files take the address from.
#pragma once

namespace melnoka {

// The address the about window opens and exported drawings name; ProgramState::DownloadAddress
// starts with it.
inline constexpr const char* kDefaultDownloadAddress = "https://melnoka.example.org/download";

}  // namespace melnoka
