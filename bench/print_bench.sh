#!/bin/bash
# melnoka-cli print of 1,000 and of 10,000 9 x 9 puzzles at 24 a page: wall time, peak memory
# and PDF size. Run by hand: bench/print_bench.sh BUILD_DIR. The input files repeat the records
# of created_9x9.fut (made by the program's creator) under fresh headers.
set -eu
cli=${1:-build}/melnoka-cli
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for n in 1000 10000; do
  awk -v n="$n" '
    /^#/ { k++; next } { rec[k] = rec[k] $0 "\n" }
    END { for (i = 1; i <= n; i++) printf "#%d\r\n%s", i, rec[(i - 1) % k + 1] }' \
    "$here/created_9x9.fut" >"$tmp/p$n.fut"
  /usr/bin/time -v "$cli" print "$tmp/p$n.fut" --pdf "$tmp/p$n.pdf" --per-page 24 >/dev/null 2>"$tmp/time"
  wall=$(awk -F': ' '/Elapsed/ {print $2}' "$tmp/time")
  rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$tmp/time")
  echo "$n puzzles: $wall wall, ${rss} KB peak, $(stat -c %s "$tmp/p$n.pdf") bytes of PDF"
done
