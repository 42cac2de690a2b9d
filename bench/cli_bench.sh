#!/bin/bash
# melnoka-cli against standard tools and against another build, side by side in one run:
#   show BIG 100000        against  wc -l BIG                  (target: at most 1.5 x)
#   count BIG              against  grep -c '^#' BIG > out     (target: at most 1.2 x)
#   count tiny.fut         peak memory                         (target: at most 6 MB)
#   solve BIG --jobs CORES against  solve BIG --jobs 1         (target: at least 0.7 x cores)
#   print 10,000 puzzles, 24 a page, on one CPU, against OLD_BUILD on it (target: at most 1.0 x)
# BIG holds 100,000 9 x 9 records (the records of created_9x9.fut, made by the program's
# creator, under fresh headers). Each pair runs in turn, A B A B ..., and the median of each is
# given, with the machine's load. The PDFs of both builds are compared page for page as
# pdftoppm rasterises them.
# A build from before the download line became a build setting prints
# "Melnoka puzzles and the program: https://melnoka.example.org/download" under each grid; to
# time the same pages against such a build, configure BUILD_DIR with
# -DMELNOKA_HOMEPAGE=https://melnoka.example.org/download (its pages then look the same).
# Run by hand: bench/cli_bench.sh BUILD_DIR [OLD_BUILD_DIR]
set -eu
build=${1:-build}
old=${2:-}
cli=$build/melnoka-cli
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
runs=7
cores=$(nproc)

records() {  # N: N records under headers 1..N
  awk -v n="$1" '
    /^#/ { k++; next } { rec[k] = rec[k] $0 "\n" }
    END { for (i = 1; i <= n; i++) printf "#%d\r\n%s", i, rec[(i - 1) % k + 1] }' "$here/created_9x9.fut"
}
records 100000 >"$tmp/big.fut"
records 10000 >"$tmp/p10k.fut"
records 1 >"$tmp/tiny.fut"
load() { cut -d' ' -f1-3 /proc/loadavg; }

# wall CMD...: seconds of one run, output to $tmp/out
wall() {
  local t0=$EPOCHREALTIME
  "$@" >"$tmp/out" 2>&1
  awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# pair NAME TARGET_TEXT "A command" "B command": the medians of A and B and A / B
pair() {
  local name=$1 target=$2 a=$3 b=$4 i
  : >"$tmp/a"
  : >"$tmp/b"
  eval "$a" >/dev/null 2>&1 || true  # warm-up
  eval "$b" >/dev/null 2>&1 || true
  for ((i = 0; i < runs; i++)); do
    wall bash -c "$a" >>"$tmp/a"
    wall bash -c "$b" >>"$tmp/b"
  done
  local ma mb
  ma=$(median <"$tmp/a")
  mb=$(median <"$tmp/b")
  awk -v n="$name" -v a="$ma" -v b="$mb" -v t="$target" -v l="$(load)" \
    'BEGIN { printf "%-34s %8.4f s against %8.4f s: %.2f x (%s; load %s)\n", n, a, b, a / b, t, l }'
}

pair "show BIG 100000 / wc -l" "at most 1.5" "$cli show $tmp/big.fut 100000" "wc -l $tmp/big.fut"
pair "count BIG / grep -c" "at most 1.2" "$cli count $tmp/big.fut >$tmp/c1" "grep -c '^#' $tmp/big.fut >$tmp/c2"
cmp -s "$tmp/c1" "$tmp/c2" || echo "count and grep disagree" >&2
/usr/bin/time -f '%M' "$cli" count "$tmp/tiny.fut" 2>"$tmp/rss" >/dev/null
echo "count tiny.fut peak memory: $(cat "$tmp/rss") KB (at most 6144; load $(load))"
runs=3
pair "solve BIG --jobs $cores / --jobs 1" "speed-up at least $(awk -v c="$cores" 'BEGIN { print 0.7 * c }') x: the inverse" \
  "$cli solve $tmp/big.fut --jobs $cores" "$cli solve $tmp/big.fut --jobs 1"
if [ -n "$old" ]; then
  one_cpu=""
  command -v taskset >/dev/null && one_cpu="taskset -c 0"
  pair "print 10k, 24 a page, one CPU / old build" "at most 1.0" \
    "$one_cpu $cli print $tmp/p10k.fut --pdf $tmp/new.pdf --per-page 24 --force" \
    "$one_cpu $old/melnoka-cli print $tmp/p10k.fut --pdf $tmp/old.pdf --per-page 24 --force"
  if command -v pdftoppm >/dev/null; then
    pdftoppm -r 40 "$tmp/new.pdf" "$tmp/new-page"
    pdftoppm -r 40 "$tmp/old.pdf" "$tmp/old-page"
    same=yes
    for page in "$tmp"/old-page*; do cmp -s "$page" "${page/old-page/new-page}" || same=no; done
    [ "$(ls "$tmp"/old-page* | wc -l)" = "$(ls "$tmp"/new-page* | wc -l)" ] || same=no
    if [ $same = yes ]; then
      echo "the PDFs of both builds rasterise the same"
    else
      echo "the PDFs of both builds rasterise differently (the same download line under the grids? see the head of this script)"
    fi
  fi
fi
