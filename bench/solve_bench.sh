#!/bin/bash
# melnoka-cli solve of 5,000, 20,000 and 100,000 9 x 9 puzzles on one thread, and of 100,000 on
# every core: wall time, processor time and peak memory, with the figures the run is judged by
# (the per-puzzle median comes from bench_solver_bench). Run by hand: bench/solve_bench.sh
# BUILD_DIR. The input files repeat the records of created_9x9.fut (made by the program's
# creator) under fresh headers.
set -eu
build=${1:-build}
cli=$build/melnoka-cli
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cores=$(nproc)

median=$("$build/bench/bench_solver_bench" --benchmark_filter=MedianSolve 2>/dev/null |
  sed -n 's/.*median_us=\([0-9.]*\).*/\1/p')
echo "per-puzzle median of the solver benchmark: $median us"

# run N JOBS: prints "wall user rss" of one solve
run() {
  /usr/bin/time -f '%e %U %M' "$cli" solve "$tmp/p$1.fut" --jobs "$2" 2>"$tmp/time" | tail -1 >"$tmp/summary"
  grep -q "read failures 0$" "$tmp/summary" || { echo "solve failed: $(cat "$tmp/summary")" >&2; exit 1; }
  tail -1 "$tmp/time"
}

declare -A wall
for n in 5000 20000 100000; do
  awk -v n="$n" '
    /^#/ { k++; next } { rec[k] = rec[k] $0 "\n" }
    END { for (i = 1; i <= n; i++) printf "#%d\r\n%s", i, rec[(i - 1) % k + 1] }' \
    "$here/created_9x9.fut" >"$tmp/p$n.fut"
  read -r w u m < <(run "$n" 1)
  wall[$n]=$w
  echo "$n puzzles, 1 job: $w s wall, $u s processor, $m KB peak"
done
read -r w u m < <(run 100000 "$cores")
echo "100000 puzzles, $cores jobs: $w s wall, $u s processor, $m KB peak"
awk -v one="${wall[100000]}" -v all="$w" -v med="$median" -v a="${wall[5000]}" -v b="${wall[20000]}" \
  -v cores="$cores" 'BEGIN {
    printf "one job against 100,000 x median: %.2f (at most 1.5)\n", one / (100000 * med / 1e6)
    printf "20,000 against 5,000: %.2f (at most 4.5)\n", b / a
    printf "speed-up on %d cores: %.1f (at least %.1f)\n", cores, one / all, 0.7 * cores
  }'
