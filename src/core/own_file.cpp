#include "core/own_file.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text_file.h"
#include "core/text_value.h"

namespace melnoka {

namespace {

std::string WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

}  // namespace

std::string OwnFileProblem(const std::string& name, const std::function<bool(const std::string&)>& readsAsOwn,
                           const std::string& kind) {
  struct stat own {};
  if (::lstat(name.c_str(), &own) != 0) return "";
  if (S_ISLNK(own.st_mode)) {
    struct stat target {};
    if (::stat(name.c_str(), &target) != 0) return "It is a link to a file that is not there";
    if (!S_ISREG(target.st_mode)) return "It is a link to " + WhatItIs(target.st_mode);
    if (target.st_uid != ::geteuid()) return "It is a link to another user's file";
    if (!readsAsOwn(name)) return "It is a link to a file that is not " + kind;
    return "";
  }
  if (!S_ISREG(own.st_mode)) return "It is " + WhatItIs(own.st_mode);
  if (own.st_uid != ::geteuid() && ::faccessat(AT_FDCWD, name.c_str(), R_OK, AT_EACCESS) != 0)
    return "It belongs to another user and cannot be read";
  return "";
}

bool ReadsAsSettings(const std::string& name) {
  LineReader in;
  if (!in.Open(name)) return false;
  std::string_view line;
  for (int read = 0; in.ReadLine(line); ++read) {
    if (read > 100000 || in.LineCut()) return false;
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[' && t.back() == ']') continue;
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos || eq == 0) return false;
  }
  return !in.Failed();
}

std::string UsableSettingsFile(const std::string& name, std::string& notice) {
  notice.clear();
  const std::string wrong = OwnFileProblem(name, ReadsAsSettings, "a settings file");
  if (wrong.empty()) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(name, ec))) {
      const std::filesystem::path real = std::filesystem::canonical(name, ec);
      if (!ec) return real.string();
    }
    return name;
  }
  // Only the name is moved (a link stays a link, a device a device), in this user's own folder.
  const std::string aside = name + ".unusable";
  struct stat there {};
  const bool free = ::lstat(aside.c_str(), &there) != 0 || S_ISREG(there.st_mode);
  if (free && ::rename(name.c_str(), aside.c_str()) == 0) {
    notice = "Window settings file:\r\n" + name + "\r\ncould not be used and was moved aside as " + aside + "\r\n" + wrong;
    return name;
  }
  notice = "Window settings file:\r\n" + name + "\r\ncould not be used, window settings will not be saved\r\n" + wrong;
  return "";
}

}  // namespace melnoka
