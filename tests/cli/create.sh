#!/bin/bash
# melnoka-cli create: refusals, numbering after the records already in the file, the same file
# for any number of jobs with a seed, a clean stop on Ctrl-C or SIGTERM, and full or limited disks.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every record whole: header, title, info line "N signs clues", then 2N-1 rows of 2(2N-1)+1 characters.
check_records() {
  tr -d '\r' <"$1" | awk '
    /^#/ { if (rows != want) bad = 1; state = 1; n++; next }
    state == 1 { state = 2; next }
    state == 2 { L = 2 * $1 - 1; want = L; rows = 0; state = 3; next }
    state == 3 { rows++; if (length($0) != 2 * L + 1) bad = 1; next }
    END { if (rows != want || bad) exit 1; print n }'
}
headers() { tr -d '\r' <"$1" | grep '^#' | tr '\n' ' '; }

# Refusals carry the dialog's messages, exit 2 and write nothing.
while IFS='|' read -r args message; do
  out=$($CLI create $args --out "$TMP/r.fut" 2>&1)
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for $args"
  echo "$out" | grep -qF -- "$message" || fail "no '$message' for $args: $out"
done <<'CASES'
--size 6 --clues none|Must have clues in grid size >5
--size 5 --clues exactly:7|Must have <6 clues for grid size 5
--size 9 --clues upto:5|Must have >6 clues for grid size 9
--size random --clues exactly:4|Cannot fix number of clues in random puzzle size
--size 4 --clues fixed:5|Clue number is > grid size
--size random --clues fixed:0|Clue number is < 1
--size 4 --count 0|Specify number of puzzles to create
--size 10|--size must be 3..9 or random
--clues level:Medium|unknown --clues value
--size 4 --title a,"b|the title cannot be stored as it stands
CASES
[ ! -e "$TMP/r.fut" ] || fail "a refused run wrote a file"

# A new file, then more records numbered on from it.
out=$($CLI create --size 6 --clues level:Easy --count 5 --jobs 3 --out "$TMP/a.fut") || fail "create failed"
[ "$out" = " 5 Puzzles added to file: $TMP/a.fut" ] || fail "summary: $out"
out=$($CLI create --size random --clues random --count 4 --jobs 2 --title "Mixed" --out "$TMP/a.fut") || fail "append failed"
[ "$out" = " 4 Puzzles added to file: $TMP/a.fut" ] || fail "summary: $out"
[ "$(headers "$TMP/a.fut")" = "#1 #2 #3 #4 #5 #6 #7 #8 #9 " ] || fail "numbering: $(headers "$TMP/a.fut")"
[ "$(check_records "$TMP/a.fut")" = 9 ] || fail "broken records"
[ "$(tr -d '\r' <"$TMP/a.fut" | grep -c '^Auto (Easy) ')" = 5 ] || fail "automatic titles"
[ "$(tr -d '\r' <"$TMP/a.fut" | grep -c '^Mixed$')" = 4 ] || fail "common title"

# With a seed the file does not depend on the number of jobs.
for j in 1 3 8; do
  $CLI create --size random --clues random --count 12 --seed 42 --jobs $j --title T --out "$TMP/s$j.fut" >/dev/null ||
    fail "seeded run with $j jobs"
done
cmp -s "$TMP/s1.fut" "$TMP/s3.fut" && cmp -s "$TMP/s1.fut" "$TMP/s8.fut" || fail "seeded files differ between job counts"
$CLI create --size random --clues random --count 12 --seed 43 --jobs 3 --title T --out "$TMP/other.fut" >/dev/null
cmp -s "$TMP/s1.fut" "$TMP/other.fut" && fail "another seed gave the same file"

# A file that cannot be written: the reason, nothing counted as added, exit 1.
out=$($CLI create --size 4 --count 3 --out "$TMP/missing/w.fut" 2>"$TMP/w.err")
rc=$?
[ $rc -eq 1 ] || fail "exit $rc for an unwritable file"
grep -qF "Error writing puzzle# 1 to file: $TMP/missing/w.fut" "$TMP/w.err" || fail "no write error: $(cat "$TMP/w.err")"
[ "$out" = " 0 Puzzles added to file: $TMP/missing/w.fut" ] || fail "summary after a failed write: $out"

# Ctrl-C, or a request to end (SIGTERM), stops after whole records; the summary counts only them.
for sig in INT TERM; do
  $CLI create --size 9 --count 100000 --jobs 2 --out "$TMP/big$sig.fut" >"$TMP/big.out" 2>"$TMP/big.err" &
  pid=$!
  sleep 1.5
  kill -$sig $pid
  wait $pid
  rc=$?
  [ $rc -eq $((128 + $(kill -l $sig))) ] || fail "exit $rc after SIG$sig"
  n=$(check_records "$TMP/big$sig.fut") || fail "a half record after SIG$sig"
  [ "$(cat "$TMP/big.out")" = " $n Puzzles added to file: $TMP/big$sig.fut" ] ||
    fail "summary after SIG$sig: $(cat "$TMP/big.out") ($n records)"
  [ "$n" -gt 0 ] || fail "nothing written before SIG$sig"
done

# A file size limit: the record that does not fit is cut back and reported with its reason.
printf 'a note without a line end' >"$TMP/limit.fut"
out=$(ulimit -f 2; $CLI create --size 4 --count 1000 --jobs 2 --out "$TMP/limit.fut" 2>"$TMP/limit.err")
rc=$?
[ $rc -eq 1 ] || fail "exit $rc at the file size limit"
n=$(tail -c +26 "$TMP/limit.fut" | check_records /dev/stdin) || fail "a half record at the file size limit"
[ "$out" = " $n Puzzles added to file: $TMP/limit.fut" ] || fail "summary at the file size limit: $out ($n records)"
[ "$($CLI count "$TMP/limit.fut")" = "$n" ] || fail "count at the file size limit"
grep -qxF "The file is too large" "$TMP/limit.err" || fail "no reason at the file size limit: $(cat "$TMP/limit.err")"

# Two runs appending to one file at the same time, after a last line without a line end: each
# record gets the number it has in the file, so no number is given twice.
printf '#1\r\nOld\r\n3 0 0\r\n.....|.....\r\n.....|.....\r\n.....|.....\r\n#2 unfinished' >"$TMP/both.fut"
for w in a b; do $CLI create --size 3 --count 4000 --jobs 2 --out "$TMP/both.fut" >/dev/null & done
wait
dupes=$(tr -d '\r' <"$TMP/both.fut" | grep '^#' | sort | uniq -d | head -3 | tr '\n' ' ')
[ -z "$dupes" ] || fail "two runs gave numbers twice: $dupes"
[ "$(tr -d '\r' <"$TMP/both.fut" | grep '^#' | sed 's/^#//' | sort -n | tail -1)" = 8002 ] ||
  fail "two runs did not number on to 8002"

# Two runs appending to one file on a small disk that fills up: every record either run counts
# is in the file, whole, and nothing else is.
mkdir "$TMP/small"
unshare -m bash -c '
  mount -t tmpfs -o size=16k tmpfs "$1" 2>/dev/null || exit 77
  for w in a b; do "$2" create --size 3 --count 100000 --jobs 1 --out "$1/two.fut" >"$3/$w.out" 2>"$3/$w.err" & done
  wait
  cp "$1/two.fut" "$3/two.fut"' _ "$TMP/small" "$CLI" "$TMP" 2>/dev/null
rc=$?
if [ $rc -eq 0 ]; then
  n=$(check_records "$TMP/two.fut") || fail "a broken record after two writers filled the disk"
  added=$(cat "$TMP/a.out" "$TMP/b.out" | awk '{ sum += $1 } END { print sum }')
  [ "$added" = "$n" ] || fail "two writers counted $added records, the file holds $n"
  [ "$($CLI count "$TMP/two.fut")" = "$n" ] || fail "count after two writers"
  [ "$(tr -d '\000' <"$TMP/two.fut" | wc -c)" = "$(wc -c <"$TMP/two.fut")" ] || fail "NUL bytes after two writers"
  grep -qxF "No space left on the device" "$TMP/a.err" || fail "no reason for the full disk: $(cat "$TMP/a.err")"
else
  echo "skipped: two writers on a full disk (no small file system can be mounted here)"
fi
echo ok
