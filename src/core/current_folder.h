// Keeping the process's current folder across a command whose file picker may change it.
#pragma once

#include <filesystem>
#include <system_error>

namespace melnoka {

// Notes the current folder when made and goes back to it when destroyed.
class CurrentFolderKept {
 public:
  CurrentFolderKept() { saved_ = std::filesystem::current_path(ec_); }
  ~CurrentFolderKept() {
    if (ec_) return;
    std::error_code ec;
    std::filesystem::current_path(saved_, ec);
  }
  CurrentFolderKept(const CurrentFolderKept&) = delete;
  CurrentFolderKept& operator=(const CurrentFolderKept&) = delete;

 private:
  std::filesystem::path saved_;
  std::error_code ec_;
};

}  // namespace melnoka
