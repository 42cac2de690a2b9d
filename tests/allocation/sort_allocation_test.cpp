// Memory that runs out in the middle of a sort. This program replaces the allocator of the
// whole process, so that a test can make any one allocation fail; it is kept apart from the
// other tests for that reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "puzzlefile/file_fixture.h"
#include "puzzlefile/sorter.h"

namespace {

// The allocation that is to fail, counted from when the count was set; 0 fails none.
long gFailAt = 0;
bool gPaused = false;  // allocations the person's side makes are not counted

}  // namespace

void* operator new(std::size_t n) {
  if (gFailAt > 0 && !gPaused && --gFailAt == 0) throw std::bad_alloc();
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace melnoka::testing {
namespace {

namespace fs = std::filesystem;

// The person's side of the dialogue allocates as it likes: only the sort's own allocations fail.
class PausingPort : public ScriptedPort {
 public:
  void MessageOk(const std::string& text) override {
    gPaused = true;
    ScriptedPort::MessageOk(text);
    gPaused = false;
  }
  // The words of an engine's text are the person's side's too.
  void MessageOk(const Text& text) override {
    gPaused = true;
    const std::string words = text.English();
    gPaused = false;
    MessageOk(words);
  }
  bool AskYesNo(const std::string& text) override {
    gPaused = true;
    const bool a = ScriptedPort::AskYesNo(text);
    gPaused = false;
    return a;
  }
};

// Whichever allocation of a sort fails, the sort says "not enough memory" naming the output,
// writes nothing and leaves no file behind; the run after the last one that could fail sorts.
TEST(SortAllocation, AnyFailedAllocationIsReportedAndWritesNothing) {
  TempFolder tmp;
  PausingPort port;
  ProgramState s;
  SetStartupValues(s);
  s.Port = &port;
  SortDialogState d;
  d.sourceFile = tmp.file("in.fut");
  d.outputFile = tmp.file("out.fut");
  std::string legacy = "#9\r\na\r\n 12 \n";  // a record that is rewritten as it is written
  for (int r = 0; r < 9; ++r) legacy += ".........|.........\r\n";
  WriteBytes(d.sourceFile, Records(3) + legacy + "\r\n");
  WriteBytes(d.outputFile, "old");
  d.renumber = true;
  const std::string memory = "Unable to sort file:\r\n" + d.sourceFile + "\r\n" + d.outputFile + ": not enough memory";
  int failures = 0;
  for (long at = 1; at < 10000; ++at) {
    port.messages.clear();
    port.answers = {true};
    gFailAt = at;
    const SortResult result = SortPuzzleFile(s, d);
    const bool failed = gFailAt == 0;
    gFailAt = 0;
    if (!failed) {
      EXPECT_EQ(result, SortResult::Sorted);
      EXPECT_EQ(port.messages, std::vector<std::string>{"4 puzzles sorted to file:\r\n" + d.outputFile});
      break;
    }
    ++failures;
    EXPECT_EQ(result, SortResult::Failed) << "allocation " << at;
    EXPECT_EQ(port.messages, std::vector<std::string>{memory}) << "allocation " << at;
    EXPECT_EQ(ReadBytes(d.outputFile), "old") << "allocation " << at;
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.dir()), fs::directory_iterator()), 2) << "allocation " << at;
    EXPECT_FALSE(port.busy);
  }
  EXPECT_GT(failures, 5);
  EXPECT_NE(ReadBytes(d.outputFile), "old");
}

}  // namespace
}  // namespace melnoka::testing
