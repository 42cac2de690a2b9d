#!/usr/bin/env bash
# Sets up and builds Melnoka, runs every test through CTest, then runs the engine's tests once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)
"$here/scripts/setup.sh"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# As root, folders that are read-only to others are still writable, so the tests of writes that
# must fail skip themselves; run the file tests once more as an ordinary user to cover them.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  for t in core_tests puzzlefile_tests export_tests; do
    if (cd /tmp && "${as_user[@]}" test -x "$build/tests/$t"); then
      (cd /tmp && "${as_user[@]}" "$build/tests/$t" --gtest_brief=1)
    else
      echo "note: $t not reachable by an ordinary user here; its read-only cases stay skipped"
    fi
  done
fi

sbuild="$build-sanitize"
cmake -S "$here" -B "$sbuild" -DCMAKE_BUILD_TYPE=Debug -DMELNOKA_SANITIZE=ON -DMELNOKA_GUI=OFF \
      -DMELNOKA_BENCH=OFF >/dev/null
cmake --build "$sbuild" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$sbuild" --output-on-failure -j "$jobs" -L core
