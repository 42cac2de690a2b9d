// The complete solver and the rating on 9 x 9 puzzles: the solution count of created puzzles
// (median), of unique puzzles the six rules cannot finish (99th percentile), the same count
// beside minisat on one CNF per puzzle (its own reported time), and the whole rating.
//
// The created puzzles are those of created_9x9.fut beside this file. The puzzles the rules cannot
// finish are made from them: signs are taken away, one after another, as long as the puzzle keeps
// exactly one solution, and those the rules then stall on are kept (see MakeStalling).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/program_state.h"
#include "puzzlefile/reader.h"
#include "solver/board_grid.h"
#include "solver/difficulty.h"
#include "solver/grid.h"
#include "solver/search.h"

namespace {

using namespace melnoka;
constexpr int kPuzzles = 120;

const std::vector<GridPuzzle>& Created() {
  static const std::vector<GridPuzzle> puzzles = [] {
    const std::string file = (std::filesystem::path(__FILE__).parent_path() / "created_9x9.fut").string();
    auto s = std::make_unique<ProgramState>();
    SetStartupValues(*s);
    BuildBoard(*s);
    std::vector<GridPuzzle> out;
    for (int k = 1; k <= kPuzzles; ++k) {
      std::string title;
      bool failed = true;
      ReadPuzzle(*s, file, k, title, failed);
      if (failed || s->GridSize != 9) {
        std::fprintf(stderr, "cannot read puzzle %d of %s\n", k, file.c_str());
        std::exit(1);
      }
      out.push_back(GivensAndSigns(s->Board));
    }
    return out;
  }();
  return puzzles;
}

SolveGrid Prepared(const GridPuzzle& p) {
  SolveGrid g;
  PrepareGrid(g, p);
  return g;
}

// Unique puzzles the six rules cannot finish: from each created puzzle, in three orders of its
// signs, every sign whose removal keeps exactly one solution is taken away, up to the first
// removal after which the rules stall (nearest) or to the end (fewest signs), and the puzzle
// is kept when the rules stall on it.
std::vector<GridPuzzle> MakeStalling(bool nearest) {
  std::vector<GridPuzzle> out;
  for (const GridPuzzle& created : Created()) {
    const int N = created.N;
    for (int order = 0; order < 3; ++order) {
      GridPuzzle p = created;
      const int signs = 2 * N * (N - 1);
      for (int j = 0; j < signs; ++j) {
        const int k = order == 1 ? signs - 1 - j : order == 2 ? (j * 37) % signs : j;
        Order& o = k < N * (N - 1) ? p.across[k] : p.down[k - N * (N - 1)];
        if (o == Order::None) continue;
        const Order kept = o;
        o = Order::None;
        if (SearchSolutions(Prepared(p)).count != 1)
          o = kept;
        else if (nearest && DifficultyOf(Prepared(p)) == Difficulty::Beyond)
          break;
      }
      if (DifficultyOf(Prepared(p)) == Difficulty::Beyond) out.push_back(p);
    }
  }
  return out;
}
const std::vector<GridPuzzle>& Stalling() {
  static const std::vector<GridPuzzle> puzzles = MakeStalling(true);
  return puzzles;
}
const std::vector<GridPuzzle>& FewestSigns() {
  static const std::vector<GridPuzzle> puzzles = MakeStalling(false);
  return puzzles;
}

// The time of f on each puzzle, the best of a few runs, in microseconds, sorted.
template <class F>
std::vector<double> EachTime(const std::vector<GridPuzzle>& puzzles, F&& f) {
  std::vector<double> times;
  for (const GridPuzzle& p : puzzles) {
    const SolveGrid g = Prepared(p);
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(f(g));
      best = std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    times.push_back(best);
  }
  std::sort(times.begin(), times.end());
  return times;
}

double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
}

template <class F>
void Cycle(benchmark::State& state, const std::vector<GridPuzzle>& puzzles, F&& f) {
  std::vector<SolveGrid> grids;
  for (const GridPuzzle& p : puzzles) grids.push_back(Prepared(p));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(grids[i]));
    i = (i + 1) % grids.size();
  }
  const std::vector<double> times = EachTime(puzzles, f);
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
  state.counters["median_us"] = Quantile(times, 0.5);
  state.counters["p99_us"] = Quantile(times, 0.99);
  state.counters["max_us"] = times.empty() ? 0 : times.back();
}

int Count(const SolveGrid& g) { return SearchSolutions(g).count; }
int Rank(const SolveGrid& g) { return RatingRank(RateGrid(g)); }

// Target: median at most 50 us.
void BM_CountCreated(benchmark::State& state) { Cycle(state, Created(), Count); }
BENCHMARK(BM_CountCreated);

// Target: 99th percentile at most 5 ms, on the puzzles just past what the rules finish. Those
// with no sign to spare, the hardest the created ones lead to, are timed beside them.
void BM_CountStalling(benchmark::State& state) { Cycle(state, Stalling(), Count); }
BENCHMARK(BM_CountStalling);
void BM_CountFewestSigns(benchmark::State& state) { Cycle(state, FewestSigns(), Count); }
BENCHMARK(BM_CountFewestSigns);

// The whole rating: the count and, for one solution, the rule sets tried in turn.
void BM_RateCreated(benchmark::State& state) { Cycle(state, Created(), Rank); }
BENCHMARK(BM_RateCreated);
void BM_RateStalling(benchmark::State& state) { Cycle(state, Stalling(), Rank); }
BENCHMARK(BM_RateStalling);

// One CNF per puzzle: a variable for each digit of each cell; each cell one digit, each digit
// once in each row and column, the givens, and for each sign every pair of digits it forbids.
std::string Cnf(const GridPuzzle& p) {
  const int N = p.N;
  auto x = [N](int cell, int d) { return cell * N + d; };  // d 1..N
  std::vector<std::string> clauses;
  auto add = [&](const std::vector<int>& lits) {
    std::string c;
    for (int l : lits) c += std::to_string(l) + " ";
    clauses.push_back(c + "0\n");
  };
  for (int i = 0; i < N * N; ++i) {
    std::vector<int> some;
    for (int d = 1; d <= N; ++d) some.push_back(x(i, d));
    add(some);
    for (int d = 1; d <= N; ++d)
      for (int e = d + 1; e <= N; ++e) add({-x(i, d), -x(i, e)});
    if (p.given[i]) add({x(i, p.given[i])});
  }
  for (int line = 0; line < N; ++line)
    for (int d = 1; d <= N; ++d) {
      std::vector<int> row, col;
      for (int a = 0; a < N; ++a) {
        row.push_back(x(line * N + a, d));
        col.push_back(x(a * N + line, d));
        for (int b = a + 1; b < N; ++b) {
          add({-x(line * N + a, d), -x(line * N + b, d)});
          add({-x(a * N + line, d), -x(b * N + line, d)});
        }
      }
      add(row);
      add(col);
    }
  // less(a, b): the digit of a is below that of b.
  auto less = [&](int a, int b) {
    for (int da = 1; da <= N; ++da)
      for (int db = 1; db <= da; ++db) add({-x(a, da), -x(b, db)});
  };
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const int i = r * N + c;
      if (c < N - 1 && p.across[r * (N - 1) + c] != Order::None)
        p.across[r * (N - 1) + c] == Order::Less ? less(i, i + 1) : less(i + 1, i);
      if (r < N - 1 && p.down[i] != Order::None) p.down[i] == Order::Less ? less(i, i + N) : less(i + N, i);
    }
  std::string out = "p cnf " + std::to_string(N * N * N) + " " + std::to_string(clauses.size()) + "\n";
  for (const std::string& c : clauses) out += c;
  return out;
}

// minisat's own "CPU time" for each puzzle, in microseconds, sorted; empty when it is missing.
std::vector<double> MinisatTimes(const std::vector<GridPuzzle>& puzzles) {
  std::vector<double> times;
  if (std::system("command -v minisat >/dev/null 2>&1") != 0) return times;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("melnoka-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  for (const GridPuzzle& p : puzzles) {
    const std::string cnf = (dir / "p.cnf").string(), log = (dir / "log").string();
    std::ofstream(cnf) << Cnf(p);
    const std::string command = "minisat -verb=1 " + cnf + " " + (dir / "model").string() + " >" + log + " 2>&1";
    const int status = std::system(command.c_str());
    (void)status;  // 10 satisfiable, 20 not
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("CPU time", 0) == 0) times.push_back(1e6 * std::atof(line.substr(line.find(':') + 1).c_str()));
  }
  std::filesystem::remove_all(dir);
  std::sort(times.begin(), times.end());
  return times;
}

// Target: the complete solver's count at least 20 times faster than minisat at the median.
void BM_BesideMinisat(benchmark::State& state) {
  std::vector<double> sat;
  for (auto _ : state) sat = MinisatTimes(Created());
  if (sat.empty()) {
    state.SkipWithError("minisat is not installed");
    return;
  }
  const std::vector<double> ours = EachTime(Created(), Count);
  state.counters["minisat_median_us"] = Quantile(sat, 0.5);
  state.counters["ours_median_us"] = Quantile(ours, 0.5);
  state.counters["times_faster"] = Quantile(sat, 0.5) / Quantile(ours, 0.5);
}
BENCHMARK(BM_BesideMinisat)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
