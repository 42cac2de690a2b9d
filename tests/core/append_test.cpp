#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "core/text_file.h"
#include "support/temp_folder.h"

namespace melnoka::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "#1\r\nOld record\r\n";
const std::string kMine = "#2\r\nThis writer's record, cut off by a full disk\r\n";
const std::string kTheirs = "#2\r\nThe other writer's record\r\n";

// A write as the system makes it on a disk that fills up: the first call puts half the bytes
// in, then `meanwhile` acts on the file, and the next call finds the disk full.
WriteCall HalfThenFull(const std::function<void()>& meanwhile) {
  auto calls = std::make_shared<int>(0);
  return [meanwhile, calls](int fd, const char* bytes, std::size_t count) -> long {
    if ((*calls)++ == 0) {
      const long half = static_cast<long>(::write(fd, bytes, count / 2));
      meanwhile();
      return half;
    }
    errno = ENOSPC;
    return -1;
  };
}

// While one append fails, another writer works on the same file. The failed append takes out
// only its own bytes: the other writer's record stays whole, and a file someone made shorter
// meanwhile is never made long again.
TEST(AppendWhole, AFailedAppendTakesOutOnlyItsOwnBytes) {
  TempFolder tmp;
  const std::string name = tmp.file("shared.fut");
  std::future<bool> other;
  const struct {
    const char* what;
    std::function<void()> meanwhile;
    std::string after;
  } cases[] = {
      {"another writer appends",
       [&] {
         // The other writer has to wait for this one; it is given a moment to get in if it can.
         other = std::async(std::launch::async, [&] { return AppendWhole(name, kTheirs); });
         other.wait_for(std::chrono::milliseconds(300));
       },
       kOld + kTheirs},
      {"the file is cut short", [&] { ASSERT_EQ(::truncate(name.c_str(), 2), 0); }, kOld.substr(0, 2)},
  };
  for (const auto& c : cases) {
    WriteBytes(name, kOld);
    int error = 0;
    EXPECT_FALSE(AppendWhole(name, kMine, &error, HalfThenFull(c.meanwhile))) << c.what;
    EXPECT_EQ(error, ENOSPC) << c.what;
    if (other.valid()) EXPECT_TRUE(other.get()) << c.what;
    EXPECT_EQ(ReadBytes(name), c.after) << c.what;
  }
}

TEST(AppendWhole, AFailedAppendToANewFileLeavesNoFile) {
  TempFolder tmp;
  const std::string name = tmp.file("new.fut");
  int error = 0;
  EXPECT_FALSE(AppendWhole(name, kMine, &error, HalfThenFull([] {})));
  EXPECT_EQ(error, ENOSPC);
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_FALSE(AppendWhole(tmp.dir(), kMine, &error));
  EXPECT_EQ(FailureReason(error), "It is a folder");
}

// A file whose owner took away its write permission is refused for appends as for replacements,
// whoever runs the program (these tests run as root in CI), and stays as it was; only the
// owner's bit counts.
TEST(AppendWhole, RefusesAWriteProtectedFileAsAReplacementDoes) {
  TempFolder tmp;
  const std::string name = tmp.file("kept.fut");
  const struct {
    fs::perms mode;
    bool refused;
  } cases[] = {
      {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
      {fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write, true},
      {fs::perms::owner_read | fs::perms::owner_exec, true},
      {fs::perms::owner_read | fs::perms::owner_write, false},
  };
  for (const auto& c : cases) {
    WriteBytes(name, kOld);
    fs::permissions(name, c.mode, fs::perm_options::replace);
    int error = 0;
    EXPECT_EQ(AppendWhole(name, kMine, &error), !c.refused) << static_cast<int>(c.mode);
    EXPECT_EQ(ReadBytes(name), c.refused ? kOld : kOld + kMine) << static_cast<int>(c.mode);
    if (c.refused) EXPECT_EQ(FailureReason(error), "It is write-protected");
    fs::permissions(name, fs::perms::owner_all, fs::perm_options::add);
  }
}

}  // namespace
}  // namespace melnoka::testing
