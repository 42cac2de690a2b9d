/*
 * Judges a path by what lstat and stat report, then hands back either an empty text or the reason
 * it cannot be used. UsableSettingsFile passes ReadsAsSettings down as the callback, so contents
 * are examined only behind a link; a plain file passes on type, owner and access alone. Any reason
 * leads to an attempt to rename the path aside.
 */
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

// Callers rule out regular files and links first, so what reaches the last line is a character or
// block device.
Text WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return MELNOKA_TEXT("Files", "a folder");
  if (S_ISFIFO(mode)) return MELNOKA_TEXT("Files", "a named pipe");
  if (S_ISSOCK(mode)) return MELNOKA_TEXT("Files", "a socket");
  return MELNOKA_TEXT("Files", "a device");
}

}  // namespace

Text OwnFileProblem(const std::string& name, const std::function<bool(const std::string&)>& readsAsOwn,
                    const Text& kind) {
  struct stat own {};
  if (::lstat(name.c_str(), &own) != 0) return Text();
  if (S_ISLNK(own.st_mode)) {
    struct stat target {};
    if (::stat(name.c_str(), &target) != 0) return MELNOKA_TEXT("Files", "It is a link to a file that is not there");
    // The type test must come before readsAsOwn, which may open the target and would block on a
    // pipe.
    if (!S_ISREG(target.st_mode)) return MELNOKA_TEXT("Files", "It is a link to %1").Arg(WhatItIs(target.st_mode));
    if (target.st_uid != ::geteuid()) return MELNOKA_TEXT("Files", "It is a link to another user's file");
    if (!readsAsOwn(name)) return MELNOKA_TEXT("Files", "It is a link to a file that is not %1").Arg(kind);
    return Text();
  }
  if (!S_ISREG(own.st_mode)) return MELNOKA_TEXT("Files", "It is %1").Arg(WhatItIs(own.st_mode));
  // Another user's file passes if readable. AT_EACCESS tests the effective ids, matching geteuid.
  if (own.st_uid != ::geteuid() && ::faccessat(AT_FDCWD, name.c_str(), R_OK, AT_EACCESS) != 0)
    return MELNOKA_TEXT("Files", "It belongs to another user and cannot be read");
  return Text();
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
    // After trimming, "a=" passes with an empty value, while "=5" is refused because its key is
    // empty.
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos || eq == 0) return false;
  }
  // The loop also ends on a read error, so only this tells it from the end of the file; an empty
  // file passes.
  return !in.Failed();
}

std::string UsableSettingsFile(const std::string& name, Text& notice) {
  notice = Text();
  const Text wrong = OwnFileProblem(name, ReadsAsSettings, MELNOKA_TEXT("Files", "a settings file"));
  if (wrong.Empty()) {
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
  // rename would replace whatever is there; lstat makes a link under that name count as taken,
  // even one leading to a regular file.
  const bool free = ::lstat(aside.c_str(), &there) != 0 || S_ISREG(there.st_mode);
  if (free && ::rename(name.c_str(), aside.c_str()) == 0) {
    notice = MELNOKA_TEXT("Files", "Window settings file:\r\n%1\r\ncould not be used and was moved aside as %2\r\n%3")
                 .Arg(name)
                 .Arg(aside)
                 .Arg(wrong);
    return name;
  }
  notice = MELNOKA_TEXT("Files", "Window settings file:\r\n%1\r\ncould not be used, window settings will not be saved\r\n%2")
               .Arg(name)
               .Arg(wrong);
  return "";
}

}  // namespace melnoka
