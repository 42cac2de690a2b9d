// The desktop program's moves and the overview's pages on a file of 10 and of 100,000 9 x 9
// puzzles: a move to the last puzzle, and the overview's last page. Each should cost about the
// same on both files (the record index makes the size of the file not matter once it is built);
// compare the two figures of each pair in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "core/board.h"
#include "core/program_state.h"
#include "overview/overview_pages.h"
#include "puzzlefile/navigation.h"
#include "puzzlefile/reader.h"

#include "puzzle_files.h"

namespace {

namespace fs = std::filesystem;

class Files {
 public:
  Files() : folder_(fs::temp_directory_path() / ("melnoka-navigation-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    for (int n : {10, 100000}) melnoka::bench::WritePuzzles(Path(n), n);
    // The reader trusts an index only for a file not written just before it was built.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string Path(int n) const { return (folder_ / ("p" + std::to_string(n) + ".fut")).string(); }

 private:
  fs::path folder_;
};

const Files& TheFiles() {
  static Files files;
  return files;
}

// A program state with the file loaded at its first puzzle, as after Load.
std::unique_ptr<melnoka::ProgramState> Loaded(int n) {
  auto s = std::make_unique<melnoka::ProgramState>();
  melnoka::SetStartupValues(*s);
  melnoka::BuildBoard(*s);
  std::string title;
  bool failed = false;
  melnoka::ReadPuzzle(*s, TheFiles().Path(n), 1, title, failed);
  if (failed || s->PuzzleCount != n) std::abort();
  return s;
}

void BM_MoveToLast(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto s = Loaded(n);
  for (auto _ : state) {
    melnoka::OnNavigationButton(*s, 1);  // first
    melnoka::OnNavigationButton(*s, 3);  // last
    if (s->PuzzleNow != n) state.SkipWithError("not at the last puzzle");
  }
  state.SetLabel("first, then last");
}

void BM_OverviewLastPage(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto s = Loaded(n);
  melnoka::OverviewState o;
  for (auto _ : state) {
    const auto page = melnoka::DrawOverviewPage(*s, o, n - 3);
    if (page.size() != 4 || page.back().Position != n) state.SkipWithError("not the last page");
    benchmark::DoNotOptimize(page.back().Grid[1][1]);
  }
}

BENCHMARK(BM_MoveToLast)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverviewLastPage)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
