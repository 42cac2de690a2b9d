#!/bin/bash
# melnoka-cli solve and steps on a small file of 3 x 3 records, one for each outcome.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

F="$TMP/p.fut"
{
  printf '%s\r\n' '#1' 'All signs' '3 12 0' \
    '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<3>1' '^.v.^|^.v.^' '.>.<.|3>1<2'
  printf '%s\r\n' '#7' 'Nothing' '3 0 0' \
    '.....|.....' '.....|.....' '.....|.....' '.....|.....' '.....|.....'
  printf '%s\r\n' '#3' 'Two ones' '3 0 2' \
    '1...1|.....' '.....|.....' '.....|.....' '.....|.....' '.....|.....'
  printf '%s\r\n' '#4' 'Filled' '3 0 9' \
    '1.2.3|.....' '.....|.....' '2.3.1|.....' '.....|.....' '3.1.2|.....'
  printf '%s\r\n' '#5' 'Wrong solution' '3 12 0' \
    '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<3>1' '^.v.^|^.v.^' '.>.<.|3>2<1'
  printf '%s\r\n' '#6' 'No solution stored' '3 12 0' \
    '.<.<.|.....' '^.^.v|.....' '.<.>.|.....' '^.v.^|.....' '.>.<.|.....'
} >"$F"

out=$($CLI solve "$F") || fail "solve exit $?"
expected=$(printf '%s\n' \
  $'1\t1\tDone\tmatches stored solution' \
  $'2\t7\tThis puzzle has multiple solutions' \
  $'3\t3\tThis is not a valid puzzle' \
  $'4\t4\tSolved already?' \
  $'5\t5\tDone\tdiffers from stored solution' \
  $'6\t6\tDone\tno stored solution' \
  'total 6: Done 3 (matches stored solution 1, differs from stored solution 1, no stored solution 1), This puzzle has multiple solutions 1, This is not a valid puzzle 1, Solved already? 1, read failures 0')
[ "$out" = "$expected" ] || fail "solve printed:
$out"

# A range, and a position beyond the file: reported, the run goes on, exit 1.
out=$($CLI solve "$F" 2-3) || fail "solve 2-3 exit $?"
[ "$(echo "$out" | cut -f1 | head -2 | tr '\n' ' ')" = "2 3 " ] || fail "range printed: $out"
out=$($CLI solve "$F" 6-7 2>"$TMP/err")
[ $? -eq 1 ] || fail "a read failure must give exit 1"
grep -qF "Error reading puzzle# 7" "$TMP/err" || fail "no read error: $(cat "$TMP/err")"
echo "$out" | grep -q $'^6\t6\tDone' || fail "the run stopped at the failure: $out"
echo "$out" | tail -1 | grep -q 'read failures 1$' || fail "summary: $out"

# A range far past the end: the positions beyond the last record are reported together and the
# run ends at once instead of rereading the file for each of them.
out=$(timeout 20 $CLI solve "$F" 5-2147483647 2>"$TMP/err")
[ $? -eq 1 ] || fail "a range past the end must give exit 1"
[ "$(cat "$TMP/err")" = "melnoka-cli solve: Error reading puzzle# 7 to 2147483647 in file: $F" ] || fail "past the end: $(cat "$TMP/err")"
echo "$out" | tail -1 | grep -q '^total 2147483643: Done 2 .*read failures 2147483641$' || fail "summary: $out"

# Without a range every record position is solved, also those after a "#0" header; and the
# output is the same on any number of threads, in the order of the file.
{
  for k in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do cat "$F"; done
  printf '%s\r\n' '#0' 'Unnumbered' '3 12 0' \
    '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<3>1' '^.v.^|^.v.^' '.>.<.|3>1<2'
  printf '%s\r\n' '#8' 'Cut short' '3 0 0' '.....|.....'
  printf '%s\r\n' '#9' 'After' '3 12 0' \
    '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<3>1' '^.v.^|^.v.^' '.>.<.|3>1<2'
} >"$TMP/many.fut"
$CLI solve "$TMP/many.fut" --jobs 1 >"$TMP/one" 2>"$TMP/one.err"
[ $? -eq 1 ] || fail "a cut-short record must give exit 1"
[ "$(tail -1 "$TMP/one")" = 'total 123: Done 62 (matches stored solution 22, differs from stored solution 20, no stored solution 20), This puzzle has multiple solutions 20, This is not a valid puzzle 20, Solved already? 20, read failures 1' ] ||
  fail "every position: $(tail -1 "$TMP/one")"
grep -q $'^121\t0\tDone\tmatches stored solution$' "$TMP/one" || fail "the record after #0 was not solved"
grep -q $'^123\t9\tDone' "$TMP/one" || fail "the last record was not solved"
[ "$(cat "$TMP/one.err")" = "melnoka-cli solve: Error reading puzzle# 122 in file: $TMP/many.fut" ] || fail "cut short: $(cat "$TMP/one.err")"
for j in 2 3 16; do
  $CLI solve "$TMP/many.fut" --jobs $j 2>"$TMP/j.err" | cmp -s - "$TMP/one" || fail "--jobs $j gives other output"
  cmp -s "$TMP/j.err" "$TMP/one.err" || fail "--jobs $j reports other errors"
done
$CLI solve "$TMP/many.fut" 2>/dev/null | cmp -s - "$TMP/one" || fail "the default --jobs gives other output"
# A file of many chunks, with records whose title or rows are header lines themselves: the
# whole-file run on threads gives what one pass over a pipe gives.
{
  for k in $(seq 40); do
    cat "$TMP/many.fut"
    printf '%s\r\n' '#5' '#6 a title that is a header' '3 12 0' '.<.<.|1<2<3' '#7' 'T' '3 0 0' '.....|.....'
  done
} >"$TMP/big.fut"
[ "$(stat -c %s "$TMP/big.fut")" -gt 300000 ] || fail "the file of many chunks is too small"
$CLI solve <(cat "$TMP/big.fut") --jobs 3 >"$TMP/stream" 2>"$TMP/stream.err"
sed -i "s|/dev/fd/[0-9]*|X|" "$TMP/stream.err"
for j in 1 5; do
  $CLI solve "$TMP/big.fut" --jobs $j >"$TMP/chunks" 2>"$TMP/chunks.err"
  cmp -s "$TMP/chunks" "$TMP/stream" || fail "--jobs $j over chunks: $(diff "$TMP/chunks" "$TMP/stream" | head -5)"
  cmp -s <(sed "s|$TMP/big.fut|X|" "$TMP/chunks.err") "$TMP/stream.err" || fail "--jobs $j over chunks reports other errors"
done
$CLI solve "$TMP/many.fut" 118-123 --jobs 4 2>/dev/null | cmp -s - <(awk -F'\t' '$1 >= 118 && $1 <= 123' "$TMP/one"; echo "total 6: Done 4 (matches stored solution 2, differs from stored solution 1, no stored solution 1), This puzzle has multiple solutions 0, This is not a valid puzzle 0, Solved already? 1, read failures 1") ||
  fail "a range on threads"
for args in "--jobs" "--jobs 0" "--jobs x" "--frobs 2"; do
  $CLI solve "$F" $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "solve $args: exit not 2"
done

# The demonstration: each step as the status line shows it and its target cell, then "Done".
out=$($CLI steps "$F" 1) || fail "steps exit $?"
[ "$(echo "$out" | head -1)" = $'N1>N2, discard 3 from N2, new candidate: 12\t0' ] || fail "first step: $out"
[ "$(echo "$out" | tail -1)" = "Done" ] || fail "closing message: $out"
[ "$(echo "$out" | wc -l)" -gt 5 ] || fail "too few steps: $out"
echo "$out" | head -n -1 | grep -qv $', new candidate: .*\t[0-9][0-9]*$' && fail "a step line without its target: $out"
out=$($CLI steps "$F" 4) || fail "steps 4 exit $?"
[ "$out" = "Solved already?" ] || fail "steps on a filled grid: $out"

# Bad arguments: usage and exit 2.
for args in "" "$F 0" "$F 3-2" "$F x" "$F 1 2"; do
  $CLI solve $args >/dev/null 2>"$TMP/err"
  [ $? -eq 2 ] || fail "solve $args: exit not 2"
  grep -q "^usage: melnoka-cli solve" "$TMP/err" || fail "solve $args: no usage"
done
for args in "$F" "$F 0" "$F -1"; do
  $CLI steps $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "steps $args: exit not 2"
done
$CLI steps "$F" 9 >/dev/null 2>&1
[ $? -eq 1 ] || fail "steps on a missing record: exit not 1"
$CLI solve --help | grep -q "^usage: melnoka-cli solve FILE" || fail "solve --help"
$CLI steps --help | grep -q "^usage: melnoka-cli steps FILE N" || fail "steps --help"
$CLI solve "$TMP/none.fut" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing file: exit not 1"

# Output into a pipe that closed (SIGPIPE ignored, as some shells and services run programs)
# ends the run at the first failed write with one message and exit 1: the broken record at the
# end of the file is never reached, and no other line follows.
. "$(dirname "$0")/../support/cli_record.sh"
for i in $(seq 3000); do record "#$i" "Many"; done >"$TMP/big.fut"
printf '#3001\r\nBroken\r\n3 2 1\r\nzz\r\n' >>"$TMP/big.fut"
while read -r name args; do
  (trap '' PIPE; $CLI $args 2>"$TMP/err" | head -1 >/dev/null; exit "${PIPESTATUS[0]}")
  status=$?
  [ $status -eq 1 ] || fail "$name into a closed pipe: exit $status, not 1"
  [ "$(cat "$TMP/err")" = "melnoka-cli ${args%% *}: cannot write to standard output"$'\n'"Broken pipe" ] ||
    fail "$name into a closed pipe said: $(cat "$TMP/err")"
done <<CASES
whole-file solve $TMP/big.fut -j1
whole-file-threads solve $TMP/big.fut -j4
range solve $TMP/big.fut 1-3001 -j1
range-threads solve $TMP/big.fut 1-3001 -j4
create create --out - --size 3 --count 300 -j2
CASES
echo ok
