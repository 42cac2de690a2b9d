#!/bin/bash
# melnoka-cli as a whole: one number rule for the arguments of every command, output that does
# not reach standard output, and a title longer than a line may be.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/cli_record.sh"
{ record '#1' 'First'; record '#2' 'Second'; } >"$TMP/p.fut"

# Numbers are decimal digits only, within the argument's range; a refusal names the argument,
# shows the usage and exits 2.
while IFS='|' read -r args name; do
  $CLI $args >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for '$args'"
  grep -qF -- "$name must be" "$TMP/err" || fail "'$args' does not name $name: $(cat "$TMP/err")"
  grep -q "usage:" "$TMP/err" || fail "no usage for '$args'"
done <<CASES
show $TMP/p.fut 1.5|N
show $TMP/p.fut +1|N
show $TMP/p.fut 99999999999|N
steps $TMP/p.fut 1e1|N
solve $TMP/p.fut 2-1|the range
solve $TMP/p.fut -3|the range
solve $TMP/p.fut 1 --jobs 1.5|--jobs
create --out $TMP/c.fut --count 1.5|--count
create --out $TMP/c.fut --count 1e1|--count
create --out $TMP/c.fut --count 99999999999|--count
create --out $TMP/c.fut --seed 18446744073709551616|--seed
create --out $TMP/c.fut --jobs +2|--jobs
create --out $TMP/c.fut --size 4 --clues exactly:+5|--clues exactly:K
export $TMP/p.fut 1.5 --text $TMP/o.txt|N
print $TMP/p.fut --pdf $TMP/o.pdf --from 1e1|--from
sort $TMP/p.fut $TMP/s.fut --by size --renumber +5|--renumber
sort $TMP/p.fut $TMP/s.fut --by size --seed 18446744073709551616|--seed
CASES
[ ! -e "$TMP/c.fut" ] || fail "a refused create wrote a file"
# Leading zeros are digits like any other, in every command.
[ "$($CLI show "$TMP/p.fut" 002)" = "$(record '#2' 'Second')" ] || fail "show 002"
$CLI create --out "$TMP/z.fut" --size 03 --count 02 --seed 0018446744073709551615 >/dev/null || fail "create with zeros"
[ "$($CLI count "$TMP/z.fut")" = 2 ] || fail "create --count 02"

# What does not reach standard output is a failure with its reason.
while read -r args; do
  $CLI $args >/dev/full 2>"$TMP/err"
  rc=$?
  [ $rc -eq 1 ] || fail "exit $rc for '$args' on a full device"
  grep -qF "cannot write to standard output" "$TMP/err" || fail "'$args' on a full device: $(cat "$TMP/err")"
  grep -qxF "No space left on the device" "$TMP/err" || fail "no reason for '$args': $(cat "$TMP/err")"
done <<CASES
count $TMP/p.fut
show $TMP/p.fut 1
solve $TMP/p.fut
steps $TMP/p.fut 1
create --out $TMP/full.fut --size 3
--help
CASES

# A title longer than a line may be is refused, not cut; one whose long part follows a comma is
# shown, as that part is no part of the title.
long=$(head -c 1100000 /dev/zero | tr '\0' 'a')
{ record '#1' "$long"; record '#2' "Short,$long"; } >"$TMP/long.fut"
$CLI show "$TMP/long.fut" 1 >"$TMP/out" 2>"$TMP/err"
rc=$?
[ $rc -eq 1 ] || fail "exit $rc for a title longer than a line"
[ ! -s "$TMP/out" ] || fail "a cut title was shown"
grep -qF "title of puzzle# 1 is longer than" "$TMP/err" || fail "no message for a long title: $(head -c 300 "$TMP/err")"
[ "$($CLI show "$TMP/long.fut" 2)" = "$(record '#2' 'Short')" ] || fail "a long line after the title"
echo ok
