// The solver on 9 x 9 puzzles that the rules complete: PrepareSolve + RunSolver per puzzle.
//
// The puzzles are created ones, read from created_9x9.fut beside this file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/play.h"
#include "core/program_state.h"
#include "puzzlefile/reader.h"
#include "solver/board_grid.h"
#include "solver/driver.h"
#include "solver/grid.h"

namespace {

using melnoka::ProgramState;

constexpr int kPuzzles = 120;

struct Puzzle {
  std::string numbers;        // the number cells before solving, as SaveNumbers writes them
  std::vector<int> signCells;  // sign positions that hold a sign
  std::vector<std::string> signs;
};

int Solve(ProgramState& s, const std::string& numbers) {
  melnoka::RestoreNumbers(s, numbers);
  melnoka::PrepareSolve(s);
  return melnoka::RunSolver(s);
}

void PlacePuzzle(ProgramState& s, const Puzzle& p) {
  for (int i = 0; i <= s.LastCell; ++i)
    if (s.CellKind[i] != 1) s.Board.places[static_cast<std::size_t>(i)].sign = melnoka::Sign::None;
  for (std::size_t k = 0; k < p.signCells.size(); ++k) {
    const int i = p.signCells[k];
    s.Board.places[static_cast<std::size_t>(i)].sign = melnoka::SignFrom(p.signs[k][0], melnoka::KindOfCell(s, i));
  }
}

// The puzzles of created_9x9.fut (made by melnoka-cli create, level VeryHard): their givens
// and either the signs they kept or every true sign of their stored solution.
std::vector<Puzzle> LoadCreated(ProgramState& s, bool allSigns) {
  const std::string file = (std::filesystem::path(__FILE__).parent_path() / "created_9x9.fut").string();
  std::vector<Puzzle> out;
  for (int k = 1; k <= kPuzzles; ++k) {
    std::string title;
    bool failed = true;
    melnoka::ReadPuzzle(s, file, k, title, failed);
    if (failed || s.GridSize != 9) {
      std::fprintf(stderr, "cannot read puzzle %d of %s\n", k, file.c_str());
      std::exit(1);
    }
    Puzzle p;
    for (int i = 0; i <= s.LastCell; ++i) {
      melnoka::Place& place = s.Board.places[static_cast<std::size_t>(i)];
      if (s.CellKind[i] == 1 && !place.given) place = melnoka::Place{};
    }
    p.numbers = melnoka::SaveNumbers(s);
    for (int i = 0; i <= s.LastCell; ++i) {
      if (s.CellKind[i] != 2 && s.CellKind[i] != 3) continue;
      std::string sign = melnoka::PlaceTextAt(s, i);
      if (allSigns) {
        const int step = s.CellKind[i] == 2 ? 1 : s.LayoutSize;
        const bool smaller = s.Board.places[static_cast<std::size_t>(i - step)].solution <
                             s.Board.places[static_cast<std::size_t>(i + step)].solution;
        sign = s.CellKind[i] == 2 ? (smaller ? "<" : ">") : (smaller ? "^" : "v");
      }
      if (sign == "<" || sign == ">" || sign == "^" || sign == "v") {
        p.signCells.push_back(i);
        p.signs.push_back(sign);
      }
    }
    out.push_back(p);
  }
  melnoka::BuildBoard(s);
  return out;
}

// One board per puzzle with its signs in place: a solve changes only the number cells and
// the smaller-neighbour lists, which each run sets afresh.
struct Boards {
  std::vector<std::unique_ptr<ProgramState>> states;
  std::vector<std::string> numbers;
};

struct Fixture {
  ProgramState s;
  std::vector<Puzzle> full, reduced;
  Boards fullBoards, reducedBoards;
  Fixture() {
    melnoka::SetStartupValues(s);
    s.GridSize = 9;
    melnoka::BuildBoard(s);
    full = LoadCreated(s, true);
    reduced = LoadCreated(s, false);
    fullBoards = Place(full);
    reducedBoards = Place(reduced);
  }
  Boards Place(const std::vector<Puzzle>& set) {
    Boards b;
    for (const Puzzle& p : set) {
      auto state = std::make_unique<ProgramState>(s);
      PlacePuzzle(*state, p);
      b.states.push_back(std::move(state));
      b.numbers.push_back(p.numbers);
    }
    return b;
  }
};

Fixture& Puzzles() {
  static Fixture f;
  return f;
}

// Each iteration: the puzzle's number cells put back (RestoreNumbers), PrepareSolve, RunSolver.
void SolveSet(benchmark::State& state, const Boards& set) {
  std::size_t k = 0;
  for (auto _ : state) {
    const int result = Solve(*set.states[k], set.numbers[k]);
    benchmark::DoNotOptimize(result);
    if (result != 99) state.SkipWithError("a bench puzzle was not completed");
    k = (k + 1) % set.states.size();
  }
  state.counters["puzzles"] = static_cast<double>(set.states.size());
}

// Puzzles with the fewest signs the rules need (like created ones).
void BM_Solve9x9Reduced(benchmark::State& state) { SolveSet(state, Puzzles().reducedBoards); }
// Puzzles with every true sign.
void BM_Solve9x9AllSigns(benchmark::State& state) { SolveSet(state, Puzzles().fullBoards); }

// The preparation alone: the candidate lists and the smaller-neighbour lists from the signs.
void BM_PrepareSolve9x9(benchmark::State& state) {
  const Boards& set = Puzzles().reducedBoards;
  std::size_t k = 0;
  for (auto _ : state) {
    ProgramState& s = *set.states[k];
    melnoka::RestoreNumbers(s, set.numbers[k]);
    melnoka::PrepareSolve(s);
    benchmark::ClobberMemory();
    k = (k + 1) % set.states.size();
  }
}

// The same solves as the demonstration works them out: the logged inequality rule and every
// step recorded with its report text.
void BM_Solve9x9ReducedRecorded(benchmark::State& state) {
  const Boards& set = Puzzles().reducedBoards;
  std::vector<melnoka::SolveGrid> starts;
  for (std::size_t k = 0; k < set.states.size(); ++k) {
    ProgramState& s = *set.states[k];
    melnoka::RestoreNumbers(s, set.numbers[k]);
    melnoka::PrepareSolve(s);
    starts.emplace_back();
    melnoka::LoadGrid(s, starts.back());
  }
  std::size_t k = 0;
  melnoka::StepList steps;
  double recorded = 0;
  for (auto _ : state) {
    melnoka::SolveGrid g = starts[k];
    steps.clear();
    g.steps = &steps;
    benchmark::DoNotOptimize(melnoka::SolveToEnd(g, true));
    recorded += static_cast<double>(steps.size());
    k = (k + 1) % starts.size();
  }
  state.counters["steps_per_solve"] = recorded / static_cast<double>(state.iterations());
}

// Every solve timed on its own while the runs go round the puzzles (so no puzzle runs twice
// in a row): the median and the slowest of these times, in microseconds.
void BM_MedianSolve(benchmark::State& state) {
  const Boards& set = Puzzles().reducedBoards;
  for (auto _ : state) {
    std::vector<double> times;
    for (int round = 0; round < 20; ++round)
      for (std::size_t k = 0; k < set.states.size(); ++k) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Solve(*set.states[k], set.numbers[k]));
        const std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
        times.push_back(d.count());
      }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p90_us"] = times[times.size() * 9 / 10];
    state.counters["max_us"] = times.back();
  }
}

// The rules alone on the grid, from the prepared start to the end, without the board.
void BM_GridSolve9x9(benchmark::State& state) {
  const Boards& set = Puzzles().reducedBoards;
  std::vector<melnoka::SolveGrid> starts;
  for (std::size_t k = 0; k < set.states.size(); ++k) {
    ProgramState& s = *set.states[k];
    melnoka::RestoreNumbers(s, set.numbers[k]);
    melnoka::PrepareSolve(s);
    starts.emplace_back();
    melnoka::LoadGrid(s, starts.back());
  }
  std::size_t k = 0;
  for (auto _ : state) {
    melnoka::SolveGrid g = starts[k];
    benchmark::DoNotOptimize(melnoka::SolveToEnd(g));
    k = (k + 1) % starts.size();
  }
}

BENCHMARK(BM_GridSolve9x9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Solve9x9Reduced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Solve9x9AllSigns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareSolve9x9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Solve9x9ReducedRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MedianSolve)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
