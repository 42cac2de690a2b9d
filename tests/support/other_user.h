// Running a check as a user without special rights, so a test can show what the program does
// with a file the user may not write: root may write every file, so under root the check runs
// in a child process that has become the "nobody" user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace melnoka::testing {

struct OtherUserRun {
  bool ran = false;     // false when the rights could not be given up (the test has nothing to show)
  std::string failure;  // what the check found wrong; "" when it held
};

// `check` returns "" when it holds, else what went wrong. Files the check must reach need to be
// open to everybody (see OpenToEverybody) when the tests run as root.
inline OtherUserRun AsPlainUser(const std::function<std::string()>& check) {
  OtherUserRun run;
  if (::geteuid() != 0) {
    run.ran = true;
    run.failure = check();
    return run;
  }
  int fds[2];
  if (::pipe(fds) != 0) return run;
  const pid_t child = ::fork();
  if (child < 0) return run;
  if (child == 0) {
    ::close(fds[0]);
    const gid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(77);
    const std::string failure = check();
    if (!failure.empty() && ::write(fds[1], failure.data(), failure.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) run.failure.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.ran = !(WIFEXITED(status) && WEXITSTATUS(status) == 77);
  if (run.ran && run.failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    run.failure = "the check ended abnormally";
  return run;
}

// Lets every user create and remove files in the folder.
inline void OpenToEverybody(const std::string& folder) {
  std::filesystem::permissions(folder, std::filesystem::perms::all, std::filesystem::perm_options::replace);
}

}  // namespace melnoka::testing
