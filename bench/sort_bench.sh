#!/bin/bash
# melnoka-cli sort of a 100,000-record 9 x 9 file (about 65 MB) by each criterion, side by side
# with cp of the same file followed by a sync of the copy: wall time (median of RUNS runs,
# default 5), peak memory, and the two ratios the sort is judged by (time against cp + sync, at
# most 1.5; peak memory against the file's size, at most 1.5), for the file with CR LF line ends
# and the same file with LF alone. Run by hand: bench/sort_bench.sh BUILD_DIR [RUNS [OTHER_CLI]];
# OTHER_CLI, an older melnoka-cli, is measured beside it. The input repeats the records of
# created_9x9.fut (made by the program's creator) under shuffled headers and titles, so that
# every criterion has work to do.
set -eu
build=${1:-build}
runs=${2:-5}
other=${3:-}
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

tr -d '\r' <"$tmp/in.fut" >"$tmp/lf.fut"
lfsize=$(stat -c %s "$tmp/lf.fut")
echo "the same with LF line ends: $lfsize bytes"

# sorts NAME CLI FILE: the runs of one melnoka-cli over one input, by every criterion.
sorts() {
  local name=$1 prog=$2 file=$3
  for by in header signs number size; do
    measure "$name $by" "$prog" sort "$file" "$tmp/out-$by.fut" --by "$by" --force
  done
  measure "$name number random" "$prog" sort "$file" "$tmp/out-random.fut" --by number --order random --force
  measure "$name header desc" "$prog" sort "$file" "$tmp/out-desc.fut" --by header --order desc --force
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
results=$(
  # The sort replaces its output durably (on the disk before it takes the old file's place);
  # cp followed by a sync of the copy does the same amount of writing.
  measure "cp+sync" sh -c "cp '$tmp/in.fut' '$tmp/copy.fut' && sync '$tmp/copy.fut'"
  sorts "CRLF" "$cli" "$tmp/in.fut"
  sorts "LF" "$cli" "$tmp/lf.fut"
  if [ -n "$other" ]; then sorts "other-CRLF" "$other" "$tmp/in.fut"; fi
)
base=$(echo "$results" | awk '$1 == "cp+sync" { print $2 }')
echo "$results" | awk -v base="$base" -v size="$size" -v lfsize="$lfsize" '{
    name = $1; for (i = 2; i < NF - 1; i++) name = name " " $i
    wall = $(NF - 1); kb = $NF
    ratio = base > 0 ? wall / base : 0
    printf "%-26s %7.3f s  %8d KB peak   time/(cp+sync) %5.2f (at most 1.5)   peak/file %4.2f (at most 1.5)\n",
      name, wall, kb, ratio, kb * 1024 / ($1 == "LF" ? lfsize : size)
  }'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
