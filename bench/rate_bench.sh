#!/bin/bash
# melnoka-cli rate of 100,000 9 x 9 puzzles on one thread and on every core (the speed-up is
# judged against 10.5 on 15 cores), then create of 9 x 9 puzzles of each difficulty on every
# core, in puzzles per second (Fiendish at least one a second). Run by hand:
# bench/rate_bench.sh BUILD_DIR [COUNT]. The input file repeats the records of created_9x9.fut
# under fresh headers; COUNT (default 200) puzzles are created for each difficulty.
set -eu
build=${1:-build}
count=${2:-200}
cli=$build/melnoka-cli
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cores=$(nproc)

awk -v n=100000 '
  /^#/ { k++; next } { rec[k] = rec[k] $0 "\n" }
  END { for (i = 1; i <= n; i++) printf "#%d\r\n%s", i, rec[(i - 1) % k + 1] }' \
  "$here/created_9x9.fut" >"$tmp/p.fut"

# rate JOBS: prints the wall time of one run
rate() {
  /usr/bin/time -f '%e' "$cli" rate "$tmp/p.fut" --jobs "$1" 2>"$tmp/time" | tail -1 >"$tmp/summary"
  grep -q "errors=0$" "$tmp/summary" || { echo "rate failed: $(cat "$tmp/summary")" >&2; exit 1; }
  tail -1 "$tmp/time"
}
one=$(rate 1)
all=$(rate "$cores")
echo "rate of 100000 puzzles: $one s on 1 job, $all s on $cores jobs ($(cut -f2- "$tmp/summary" | tr '\t' ' '))"
awk -v one="$one" -v all="$all" -v cores="$cores" \
  'BEGIN { printf "speed-up on %d cores: %.1f (at least %.1f on 15)\n", cores, one / all, 10.5 }'

for d in gentle moderate tough fiendish; do
  rm -f "$tmp/c.fut"
  start=$(date +%s.%N)
  "$cli" create --out "$tmp/c.fut" --size 9 --count "$count" --difficulty "$d" --jobs "$cores" >/dev/null
  end=$(date +%s.%N)
  awk -v d="$d" -v n="$count" -v s="$start" -v e="$end" -v cores="$cores" \
    'BEGIN { printf "create %s 9 x 9 on %d jobs: %.1f puzzles a second\n", d, cores, n / (e - s) }'
done
