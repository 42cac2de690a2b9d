#!/bin/bash
# melnoka-cli count and show: counts, records written back byte for byte, help, and refusals.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/cli_record.sh"

{ echo "a note before the first record"; record '#3' 'First'; record '#0' 'Unnumbered'; record '#12' 'Last'; } \
  >"$TMP/p.fut"

[ "$($CLI count "$TMP/p.fut")" = 2 ] || fail "count should skip the #0 header"
: >"$TMP/empty.fut"
[ "$($CLI count "$TMP/empty.fut")" = 0 ] || fail "an empty file has 0 puzzles"

# Position 3 is the third header, whatever the numbers say; the record comes back as written.
$CLI show "$TMP/p.fut" 3 >"$TMP/out" || fail "show 3 failed"
record '#12' 'Last' | cmp -s - "$TMP/out" || fail "show 3 is not the record as written"

# A bare-LF file shows with CR LF line ends.
record '#1' 'Lf' | tr -d '\r' >"$TMP/lf.fut"
$CLI show "$TMP/lf.fut" 1 | cmp -s - <(record '#1' 'Lf') || fail "bare LF record"

# A record that does not read: the message on standard error, exit 1, nothing on standard output.
out=$($CLI show "$TMP/p.fut" 4 2>"$TMP/err")
rc=$?
[ $rc -eq 1 ] || fail "show of a missing record exited $rc"
[ -z "$out" ] || fail "show of a missing record printed a record"
grep -qF "Error reading puzzle# 4 in file: $TMP/p.fut" "$TMP/err" || fail "message: $(cat "$TMP/err")"
$CLI count "$TMP/missing.fut" >/dev/null 2>"$TMP/err" && fail "count of a missing file succeeded"
grep -qF "$TMP/missing.fut" "$TMP/err" || fail "count does not name the missing file"
$CLI count "$TMP" >/dev/null 2>"$TMP/err" && fail "count of a folder succeeded"
grep -qF "$TMP" "$TMP/err" || fail "count does not name the folder"

# Help for the tool and each command.
for cmd in "" count show; do
  $CLI $cmd --help | grep -q "usage: melnoka-cli" || fail "no help for '$cmd'"
done

# Bad arguments: usage and exit 2.
while read -r args; do
  $CLI $args >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for '$args'"
  grep -q "usage:" "$TMP/err" || fail "no usage for '$args'"
done <<CASES
count
count a b
show $TMP/p.fut
show $TMP/p.fut x
show $TMP/p.fut 0
show $TMP/p.fut 1 2
show $TMP/p.fut 99999999999
frobnicate
CASES
echo "files: ok"
