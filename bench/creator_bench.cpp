// The time to create one puzzle of each size with the "Single Puzzle" settings (level VeryHard).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/board.h"
#include "core/program_state.h"
#include "creator/generator.h"

namespace {

void BM_CreatePuzzle(benchmark::State& state) {
  auto s = std::make_unique<melnoka::ProgramState>();
  melnoka::SetStartupValues(*s);
  s->GridSize = static_cast<int>(state.range(0));
  melnoka::BuildBoard(*s);
  static std::uint64_t runs = 0;  // every run draws other puzzles
  s->Rng.Seed(12345 + 100 * state.range(0) + ++runs);
  int failed = 0;
  for (auto _ : state) {
    s->ClueMode = melnoka::kClueModeLevel;
    s->Level = 1;
    if (melnoka::CreatePuzzle(*s) != 99) ++failed;
    benchmark::DoNotOptimize(s->ConstraintTotal);
  }
  state.counters["failed"] = failed;
}

BENCHMARK(BM_CreatePuzzle)->DenseRange(3, 9)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One 9 x 9 puzzle per run, so the median is the median time of a single puzzle.
BENCHMARK(BM_CreatePuzzle)
    ->Name("BM_CreateOnePuzzle9x9")
    ->Arg(9)
    ->Iterations(1)
    ->Repetitions(201)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
