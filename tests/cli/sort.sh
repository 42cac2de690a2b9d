#!/bin/bash
# melnoka-cli sort: orders, the final message, --force, refusals, a failed sort and a repeatable random order.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/cli_record.sh"
headers() { grep -a '^#' "$1" | tr -d '\r' | tr '\n' ' '; }

{ record '#12' 'b'; record '#9' 'C'; record '#30' 'a'; } >"$TMP/in.fut"

out=$($CLI sort "$TMP/in.fut" "$TMP/n.fut" --by number) || fail "sort by number failed"
[ "$out" = "$(printf '3 puzzles sorted to file:\n%s' "$TMP/n.fut")" ] || fail "message: $out"
[ "$(headers "$TMP/n.fut")" = "#9 #12 #30 " ] || fail "by number: $(headers "$TMP/n.fut")"
$CLI sort "$TMP/in.fut" "$TMP/h.fut" --by header --order desc --renumber 5 >/dev/null || fail "by header failed"
[ "$(headers "$TMP/h.fut")" = "#5 #6 #7 " ] || fail "renumbered: $(headers "$TMP/h.fut")"
sed -n 2p "$TMP/h.fut" | grep -q '^C' || fail "descending by title should start with C"

# An existing output needs --force; without it nothing changes (exit 2).
cp "$TMP/n.fut" "$TMP/keep"
$CLI sort "$TMP/in.fut" "$TMP/n.fut" --by header >/dev/null 2>"$TMP/err"
[ $? -eq 2 ] || fail "overwrite without --force should exit 2"
grep -q -- "--force" "$TMP/err" || fail "no hint at --force: $(cat "$TMP/err")"
cmp -s "$TMP/n.fut" "$TMP/keep" || fail "output changed without --force"

# The same file through another spelling is refused (exit 2).
$CLI sort "$TMP/in.fut" "$TMP/./in.fut" --by size --force >/dev/null 2>"$TMP/err"
[ $? -eq 2 ] || fail "same file should exit 2"
grep -qF "Input and output files cannot be same" "$TMP/err" || fail "same file: $(cat "$TMP/err")"

# A source that ends inside a record: exit 1, the old output as it was, nothing left behind.
head -c 100 "$TMP/in.fut" >"$TMP/cut.fut"
$CLI sort "$TMP/cut.fut" "$TMP/n.fut" --by size --force >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "cut source should exit 1"
grep -qF "Unable to sort file:" "$TMP/err" || fail "cut source: $(cat "$TMP/err")"
cmp -s "$TMP/n.fut" "$TMP/keep" || fail "failed sort changed the output"
[ -z "$(find "$TMP" -name '*.tmp')" ] || fail "temporary file left behind"

# A random order of numbers repeats with a seed and always renumbers.
for k in $(seq 1 30); do record "#$k" "P$k"; done >"$TMP/many.fut"
$CLI sort "$TMP/many.fut" "$TMP/r1.fut" --by number --order random --seed 7 >/dev/null || fail "random 1"
$CLI sort "$TMP/many.fut" "$TMP/r2.fut" --by number --order random --seed 7 >/dev/null || fail "random 2"
cmp -s "$TMP/r1.fut" "$TMP/r2.fut" || fail "the same seed gave another order"
[ "$(headers "$TMP/r1.fut")" = "$(headers "$TMP/many.fut")" ] || fail "random order did not renumber from 1"
cmp -s "$TMP/r1.fut" "$TMP/many.fut" && fail "random order left the file as it was"

$CLI sort --help | grep -q "usage: melnoka-cli sort" || fail "no help"
while read -r args; do
  $CLI sort $args >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for '$args'"
  grep -q "usage:" "$TMP/err" || fail "no usage for '$args'"
done <<CASES
$TMP/in.fut $TMP/x.fut
$TMP/in.fut --by number
$TMP/in.fut $TMP/x.fut --by name
$TMP/in.fut $TMP/x.fut --by size --order up
$TMP/in.fut $TMP/x.fut --by size --renumber x
$TMP/in.fut $TMP/x.fut --by size --seed -1
$TMP/in.fut $TMP/x.fut --by size --frob
CASES
echo "sort: ok"
