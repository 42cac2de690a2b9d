#!/usr/bin/env bash
# Sets up and builds Melnoka, runs every test through CTest, then runs the engine's tests once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)
"$here/scripts/setup.sh"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

sbuild="$build-sanitize"
cmake -S "$here" -B "$sbuild" -DCMAKE_BUILD_TYPE=Debug -DMELNOKA_SANITIZE=ON -DMELNOKA_GUI=OFF \
      -DMELNOKA_BENCH=OFF >/dev/null
cmake --build "$sbuild" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$sbuild" --output-on-failure -j "$jobs" -L core
