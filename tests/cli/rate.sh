#!/bin/bash
# melnoka-cli rate, sort --by difficulty and create --difficulty on small records of known
# difficulty and solution count.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"

F="$TMP/p.fut"
{
  printf '%s\r\n' '#11' 'Tough' '4 4 0' \
    '.......' '.......' '.<.....' '.......' '.......' '....^.^' '...>...'
  printf '%s\r\n' '#12' 'Two' '4 23 2' \
    '.>.>.<.' 'v.^.^.v' '.<.>.>.' 'v.v.^.^' '.>.<.<4' 'v.^.^.v' '.<.<4>.'
  printf '%s\r\n' '#13' 'Gentle' '4 3 1' \
    '.......' '.......' '.....<2' '^......' '.......' '.......' '...>...'
  printf '%s\r\n' '#14' 'None' '3 0 2' \
    '1...1' '.....' '.....' '.....' '.....'
  printf '%s\r\n' '#15' 'Beyond' '4 5 1' \
    '.....<.' '.......' '.......' '......^' '...>...' '.......' '.>3..>.'
  printf '%s\r\n' '#16' 'Moderate' '4 5 2' \
    '.....<.' '......v' '.......' '....v..' '2......' '.......' '.<....1'
  printf '%s\r\n' '#17' 'Fiendish' '5 6 2' \
    '.....>.>.' 'v........' '.>.......' '........^' '.>.......' '.........' '..1......' '.........' '........2'
  printf '%s\r\n' '#18' 'Cut short' '4 0 0' '.......'
} >"$F"

out=$($CLI rate "$F")
[ $? -eq 1 ] || fail "a record that cannot be read must give exit 1"
expected=$(printf '%s\n' \
  $'1\t11\t1\tTough' \
  $'2\t12\t2+\t-' \
  $'3\t13\t1\tGentle' \
  $'4\t14\t0\t-' \
  $'5\t15\t1\tBeyond' \
  $'6\t16\t1\tModerate' \
  $'7\t17\t1\tFiendish' \
  $'8\tError reading puzzle# 8' \
  $'summary\tGentle=1\tModerate=1\tTough=1\tFiendish=1\tBeyond=1\tmultiple=1\tnone=1\terrors=1')
[ "$out" = "$expected" ] || fail "rate printed:
$out"

# The same on one thread, from a pipe and from standard input; a range, and positions past the end.
[ "$($CLI rate "$F" --jobs 1)" = "$expected" ] || fail "one thread differs"
[ "$(cat "$F" | $CLI rate - -j 3)" = "$expected" ] || fail "standard input differs"
[ "$($CLI rate <(cat "$F"))" = "$expected" ] || fail "a pipe differs"
out=$($CLI rate "$F" 2-3) || fail "rate 2-3 exit $?"
[ "$(echo "$out" | cut -f1 | tr '\n' ' ')" = "2 3 summary " ] || fail "range printed: $out"
out=$($CLI rate "$F" 7-10 2>"$TMP/err")
[ $? -eq 1 ] || fail "positions past the end must give exit 1"
[ "$(cat "$TMP/err")" = "melnoka-cli rate: Error reading puzzle# 9 to 10 in file: $F" ] || fail "past the end: $(cat "$TMP/err")"
echo "$out" | tail -1 | grep -q $'Fiendish=1\t.*errors=3$' || fail "summary: $out"
$CLI rate "$F" x >/dev/null 2>&1
[ $? -eq 2 ] || fail "a bad range must give exit 2"
$CLI rate "$TMP/missing.fut" >/dev/null 2>&1
[ $? -eq 1 ] || fail "a missing file must give exit 1"

# Many records on many threads: the lines keep the order of the file.
for k in $(seq 1 300); do head -c "$(grep -bo '#18' "$F" | cut -d: -f1)" "$F"; done >"$TMP/many.fut"
one=$($CLI rate "$TMP/many.fut" -j 1) || fail "many, one thread: exit $?"
[ "$($CLI rate "$TMP/many.fut" -j 8)" = "$one" ] || fail "many records differ on eight threads"
# A whole file is rated in chunks read by the threads themselves, the same as one pass through a pipe.
[ "$(cat "$TMP/many.fut" | $CLI rate - -j 8)" = "$one" ] || fail "many records differ from standard input"
echo "$one" | tail -1 | grep -q $'^summary\tGentle=300\t.*none=300\terrors=0$' || fail "many: $(echo "$one" | tail -1)"

# sort --by difficulty: Gentle .. Beyond, then two or more solutions, then none; records of the
# same difficulty keep their order, and descending reverses the whole.
head -c "$(grep -bo '#18' "$F" | cut -d: -f1)" "$F" >"$TMP/s.fut"
printf '%s\r\n' '#19' 'Gentle again' '3 0 9' '1.2.3' '.....' '2.3.1' '.....' '3.1.2' >>"$TMP/s.fut"
$CLI sort "$TMP/s.fut" "$TMP/asc.fut" --by difficulty >/dev/null || fail "sort exit $?"
[ "$(grep -A1 '^#' "$TMP/asc.fut" | grep -v '^[#-]' | tr -d '\r' | tr '\n' ' ')" = \
  "Gentle Gentle again Moderate Tough Fiendish Beyond Two None " ] || fail "sorted: $(tr -d '\r' <"$TMP/asc.fut" | grep -A1 '^#')"
$CLI sort "$TMP/s.fut" "$TMP/desc.fut" --by difficulty --order desc --renumber 1 >/dev/null || fail "sort desc exit $?"
[ "$(grep -A1 '^#' "$TMP/desc.fut" | grep -v '^[#-]' | tr -d '\r' | tr '\n' ' ')" = \
  "None Two Beyond Fiendish Tough Moderate Gentle again Gentle " ] || fail "sorted down: $(tr -d '\r' <"$TMP/desc.fut")"

# create --difficulty: the puzzles have it; a size where it cannot occur is refused.
$CLI create --out "$TMP/c.fut" --size 6 --count 4 --difficulty tough --seed 5 >/dev/null || fail "create exit $?"
$CLI rate "$TMP/c.fut" | tail -1 | grep -q $'Tough=4\t' || fail "created: $($CLI rate "$TMP/c.fut")"
err=$($CLI create --out "$TMP/d.fut" --size 4 --difficulty fiendish 2>&1)
[ $? -eq 2 ] || fail "a size without the difficulty must give exit 2"
[ "$err" = "melnoka-cli create: A puzzle of grid size 4 cannot be Fiendish" ] || fail "refusal: $err"
[ ! -e "$TMP/d.fut" ] || fail "a refused create wrote a file"
$CLI create --out "$TMP/d.fut" --difficulty beyond >/dev/null 2>&1
[ $? -eq 2 ] || fail "--difficulty beyond must be refused"
echo ok
