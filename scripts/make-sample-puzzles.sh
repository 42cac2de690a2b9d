#!/usr/bin/env bash
# Makes the sample puzzle file data/puzzles.fut with the program's own creator: an easy 5 x 5 to
# open on, then five puzzles of every size at every level the creator offers for it, titled by
# size and level. Seeded, so the file comes out the same every time.
#   scripts/make-sample-puzzles.sh [path to melnoka-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-${MELNOKA_BUILD_DIR:-$here/build}/melnoka-cli}
[ -x "$cli" ] || { echo "melnoka-cli not found at $cli (build it first, or pass its path)" >&2; exit 1; }
out=$here/data/puzzles.fut
tmp=$(mktemp "$here/data/puzzles.XXXXXX")
trap 'rm -f "$tmp"' EXIT

# The file opens on its first puzzle: an easy 5 x 5 with givens to start from.
"$cli" create --size 5 --clues level:Easy --count 1 --seed 1 --title "5x5 Easy" --out "$tmp" >/dev/null

for n in 3 4 5 6 7 8 9; do
  # A 3 x 3 grid takes no givens at any level, and such a puzzle counts as Hard.
  if [ "$n" = 3 ]; then levels="Hard"; else levels="VeryEasy Easy Hard VeryHard"; fi
  l=0
  for level in $levels; do
    l=$((l + 1))
    clues=level:$level
    [ "$n" = 3 ] && clues=none
    "$cli" create --size "$n" --clues "$clues" --count 5 --seed $((100 * n + l)) \
      --title "${n}x${n} $level" --out "$tmp" >/dev/null
  done
done
mv "$tmp" "$out"
trap - EXIT
echo "$("$cli" count "$out" 2>/dev/null || grep -c '^#' "$out") puzzles in $out"
