#!/bin/bash
# melnoka-cli sort of a 100,000-record 9 x 9 file (about 65 MB) by each criterion, side by side
# with cp of the same file (and cp followed by a sync of the copy): wall time (median of RUNS runs, default 5), peak memory, and the two
# ratios the sort is judged by (time against cp, peak memory against the file's size). Run by
# hand: bench/sort_bench.sh BUILD_DIR [RUNS]. The input repeats the records of created_9x9.fut
# (made by the program's creator) under shuffled headers and titles, so that every criterion
# has work to do.
set -eu
build=${1:-build}
runs=${2:-5}
cli=$build/melnoka-cli
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/sortbench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

awk -v n=100000 '
  /^#/ { k++; getline t; title[k] = t; next } { rec[k] = rec[k] $0 "\n" }
  END {
    for (i = 1; i <= n; i++) {
      j = (i - 1) % k + 1
      printf "#%d\r\n%s %05d\r\n%s", (i * 48271) % 100003, title[j], (i * 7919) % 100000, rec[j]
    }
  }' "$here/created_9x9.fut" >"$tmp/in.fut"
size=$(stat -c %s "$tmp/in.fut")
echo "input: $(grep -c '^#' "$tmp/in.fut") records, $size bytes"

# median WALLS...: the middle one
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure NAME COMMAND...: RUNS runs after one warm-up; prints "NAME wall_median peak_kb"
measure() {
  local name=$1
  shift
  local walls=() peak=0
  "$@" >/dev/null 2>&1
  for ((r = 0; r < runs; r++)); do
    /usr/bin/time -f '%e %M' -o "$tmp/time" "$@" >/dev/null 2>"$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
    read -r w m <"$tmp/time"
    walls+=("$w")
    ((m > peak)) && peak=$m
  done
  echo "$name $(median "${walls[@]}") $peak"
}

results=$(
  measure cp cp "$tmp/in.fut" "$tmp/copy.fut"
  # The sort replaces its output durably (on the disk before it takes the old file's place);
  # cp followed by a sync of the copy does the same amount of writing.
  measure "cp + sync" sh -c "cp '$tmp/in.fut' '$tmp/copy.fut' && sync '$tmp/copy.fut'"
  for by in header signs number size; do
    measure "sort --by $by" "$cli" sort "$tmp/in.fut" "$tmp/out-$by.fut" --by "$by" --force
  done
  measure "sort --by number --order random" "$cli" sort "$tmp/in.fut" "$tmp/out-random.fut" --by number \
    --order random --force
)
cpwall=$(echo "$results" | awk '$1 == "cp" { print $2 }')
echo "$results" | awk -v cp="$cpwall" -v size="$size" '{
    name = $1; for (i = 2; i < NF - 1; i++) name = name " " $i
    wall = $(NF - 1); kb = $NF
    ratio = cp > 0 ? wall / cp : 0
    printf "%-34s %7.3f s  %8d KB peak   time/cp %5.2f (at most 4)   peak/file %4.2f (at most 3)\n",
      name, wall, kb, ratio, kb * 1024 / size
  }'
