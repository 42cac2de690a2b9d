#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "support/temp_folder.h"

namespace melnoka::testing {
namespace {

namespace fs = std::filesystem;

// What is not a regular file, and a file its owner protected, are refused with their reason and
// left exactly as they were, whoever runs the program (these tests run as root in CI).
TEST(ReplaceFile, RefusesWhatIsNotARegularFileAndAWriteProtectedOne) {
  TempFolder tmp;
  const std::string fifo = tmp.file("fifo"), folder = tmp.file("folder"), link = tmp.file("link"),
                    socket = tmp.file("socket"), locked = tmp.file("locked"), device = tmp.file("device");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directory(folder);
  fs::create_symlink(fifo, link);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket.size(), sizeof address.sun_path);
  std::copy(socket.begin(), socket.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  WriteBytes(locked, "keep");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
  // A device node of our own, where this user may make one: the same kind as /dev/null.
  const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

  struct Case {
    std::string target;
    int error;
  } cases[] = {
      {fifo, kNotRegularFile}, {link, kNotRegularFile}, {socket, kNotRegularFile},
      {folder, EISDIR},        {locked, kWriteProtected},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  if (haveDevice) all.push_back({device, kNotRegularFile});
  for (const Case& c : all) {
    for (TargetMode mode : {TargetMode::ReplaceExisting, TargetMode::CreateNew}) {
      int error = 0;
      EXPECT_FALSE(ReplaceFileAtomically(c.target, "new", NewFileAccess::AsTheOldFile, mode, &error)) << c.target;
      EXPECT_EQ(error, mode == TargetMode::CreateNew ? EEXIST : c.error) << c.target;
    }
  }
  ::close(sock);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_socket(socket));
  EXPECT_TRUE(fs::is_empty(folder));
  if (haveDevice) EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(ReadBytes(locked), "keep");
  std::vector<std::string> expected = {"fifo", "folder", "link", "locked", "socket"};
  if (haveDevice) expected.insert(expected.begin(), "device");
  EXPECT_EQ(Entries(tmp.dir()), expected);
  EXPECT_EQ(FailureReason(kWriteProtected), "It is write-protected");
  EXPECT_EQ(FailureReason(kNotRegularFile), "It is not a regular file");
}

// With no overwrite asked for, the finished file takes the name only if it is still free: a
// file made there meanwhile (another run writing to the same name) is kept, and the write is
// refused as "exists". Asked to replace, the writer replaces; a free name is simply made.
TEST(ReplaceFile, CreatesANameThatIsFreeWithoutReplacingAFileMadeMeanwhile) {
  TempFolder tmp;
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
    const std::string target = tmp.file("out");
    fs::remove(target);
    {
      AtomicFileWriter w(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::CreateNew, !named});
      ASSERT_TRUE(w.Ok());
      w.Write("mine");
      WriteBytes(target, "theirs");
      EXPECT_FALSE(w.Commit());
      EXPECT_EQ(w.Error(), EEXIST);
      EXPECT_EQ(FailureReason(w.Error()), "The file exists");
    }
    EXPECT_EQ(ReadBytes(target), "theirs");
    EXPECT_EQ(Entries(tmp.dir()), std::vector<std::string>{"out"});

    AtomicFileWriter replace(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::ReplaceExisting, !named});
    replace.Write("mine");
    EXPECT_TRUE(replace.Commit());
    EXPECT_EQ(ReadBytes(target), "mine");

    fs::remove(target);
    AtomicFileWriter create(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::CreateNew, !named});
    EXPECT_EQ(create.Named(), named);
    create.Write("new");
    EXPECT_TRUE(create.Commit());
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(Entries(tmp.dir()), std::vector<std::string>{"out"});
  }
}

// A run ended while it writes leaves nothing behind: the unnamed temporary file even after
// SIGKILL, the named one (file systems without unnamed files) on SIGINT and SIGTERM, which then
// end the program as they would have.
TEST(ReplaceFile, AnInterruptedWriteLeavesNoTemporaryFile) {
  struct Case {
    bool named;
    int signal;
  } cases[] = {{false, SIGKILL}, {false, SIGTERM}, {true, SIGINT}, {true, SIGTERM}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.named ? "named, " : "unnamed, ") + strsignal(c.signal));
    TempFolder tmp;
    const std::string target = tmp.file("out");
    WriteBytes(target, "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      AtomicFileWriter w(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::ReplaceExisting, !c.named});
      w.Write(std::string(1 << 20, 'x'));
      const char named = w.Named() ? 'n' : 'u';
      if (::write(ready[1], &named, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char kind = 0;
    ASSERT_EQ(::read(ready[0], &kind, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(kind, c.named ? 'n' : 'u');
    // The named one is really there while it is written.
    EXPECT_EQ(Entries(tmp.dir()).size(), c.named ? 2u : 1u);
    ::kill(child, c.signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
    EXPECT_EQ(Entries(tmp.dir()), std::vector<std::string>{"out"});
    EXPECT_EQ(ReadBytes(target), "old");
  }
}

// A write that fails (here the file grows past the size this process may write) takes its
// named temporary file away at once, before anyone is told, and says why.
TEST(ReplaceFile, AFailedWriteRemovesItsTemporaryFileAtOnce) {
  TempFolder tmp;
  const std::string target = tmp.file("out");
  WriteBytes(target, "old");
  EXPECT_EXIT(
      {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        AtomicFileWriter w(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::ReplaceExisting, false});
        const bool wasNamed = w.Named();
        w.Write(std::string(1 << 20, 'x'));
        const bool gone = !w.Ok() && !w.Named() && Entries(tmp.dir()) == std::vector<std::string>{"out"};
        std::_Exit(wasNamed && gone && w.Error() == EFBIG ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(target), "old");
}

// A run killed outright before its temporary file took the target's place (SIGKILL, a power
// cut) leaves that file, named with its process id; the next write of the same target takes it
// away. Files of a live process, and those beside other targets, stay.
TEST(ReplaceFile, TheNextWriteRemovesWhatAKilledRunLeft) {
  TempFolder tmp;
  const std::string target = tmp.file("out");
  WriteBytes(target, "old");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    AtomicFileWriter w(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::ReplaceExisting, false});
    w.Write("half");
    if (::write(ready[1], "n", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char kind = 0;
  ASSERT_EQ(::read(ready[0], &kind, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  std::vector<std::string> left = Entries(tmp.dir());
  ASSERT_EQ(left.size(), 2u);
  const std::string leftover = left[0];
  EXPECT_EQ(leftover.rfind(".out." + std::to_string(child) + ".", 0), 0u) << leftover;
  EXPECT_EQ(leftover.substr(leftover.size() - 4), ".tmp");
  // The first process of the system is always alive.
  const std::vector<std::string> kept = {".other." + std::to_string(child) + ".0123456789ab.tmp",
                                         ".out.1.0123456789ab.tmp", ".out.0123456789ab.tmp"};
  for (const std::string& k : kept) WriteBytes(tmp.file(k), "theirs");
  for (const bool named : {true, false}) {
    WriteBytes(tmp.file(leftover), "half");
    AtomicFileWriter w(target, AtomicFileWriter::Options{NewFileAccess::AsTheOldFile, TargetMode::ReplaceExisting, !named});
    w.Write("new");
    ASSERT_TRUE(w.Commit());
    std::vector<std::string> expected = kept;
    expected.push_back("out");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(tmp.dir()), expected) << named;
    EXPECT_EQ(ReadBytes(target), "new");
  }
}

}  // namespace
}  // namespace melnoka::testing
