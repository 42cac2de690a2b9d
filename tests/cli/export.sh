#!/bin/bash
# melnoka-cli export: the text drawing, the worksheet and the bitmap of a record, an existing
# file replaced only when asked and kept whole on failure, and the refusals.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"
export XDG_DATA_HOME=$TMP/xdg MELNOKA_DATA_DIR=$SRC/data

# The 3 x 3 example (the centre 3 given, "<" in the top row, "^" on the right) and a 9 x 9 one.
printf '#1\r\nExample\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' >"$TMP/p.fut"
{
  printf '#2\r\nNine\r\n9 0 1\r\n'
  for r in $(seq 1 16); do printf '.................|.................\r\n'; done
  printf '................9|.................\r\n'
} >>"$TMP/p.fut"

# The drawing: the posed puzzle, the stored solution, CR LF line ends.
$CLI export "$TMP/p.fut" 1 --text "$TMP/a.txt" || fail "text export failed"
line() { sed -n "$1p" "$TMP/a.txt" | tr -d '\r'; }
[ "$(line 1)" = "    Puzzle#1" ] || fail "header: $(line 1)"
[ "$(line 3)" = "    +---+   +---+   +---+" ] || fail "border: $(line 3)"
[ "$(line 4)" = "    |   | < |   |   |   |" ] || fail "first row: $(line 4)"
[ "$(line 8)" = "    |   |   | 3 |   |   |" ] || fail "third row: $(line 8)"
[ "$(line 10)" = "                      ^" ] || fail "vertical sign row: $(line 10)"
[ "$(line 16)" = "    Solution#1" ] || fail "solution header: $(line 16)"
[ "$(line 19)" = "    | 1 | < | 2 |   | 3 |" ] || fail "solution row: $(line 19)"
[ "$(grep -c $'\r$' "$TMP/a.txt")" = "$(wc -l <"$TMP/a.txt")" ] || fail "not every line ends in CR LF"
cat "$TMP/p.fut" | $CLI export - 1 --text "$TMP/stdin.txt" || fail "text export from standard input failed"
cmp -s "$TMP/stdin.txt" "$TMP/a.txt" || fail "standard input gives another drawing"
rm "$TMP/stdin.txt"
$CLI export "$TMP/p.fut" 2 --text "$TMP/nine.txt" || fail "9 x 9 text export failed"
[ "$(awk '{ if (length > m) m = length } END { print m }' "$TMP/nine.txt")" = 74 ] ||
  fail "the widest 9 x 9 line is not 73 characters and CR"

# The worksheet: begin record of version 2, document type 10; 2 + 25 + 2 + 25 text records.
$CLI export "$TMP/p.fut" 1 --xls "$TMP/a.xls" || fail "xls export failed"
[ "$(head -c 8 "$TMP/a.xls" | od -An -tx1 | tr -d ' ')" = 0900040002000a00 ] || fail "begin record"
[ "$(tail -c 4 "$TMP/a.xls" | od -An -tx1 | tr -d ' ')" = 0a000000 ] || fail "end record"
[ "$(stat -c %s "$TMP/a.xls")" = 832 ] || fail "sheet of $(stat -c %s "$TMP/a.xls") bytes"
# A title longer than a cell holds: its first 255 characters, and a line that says so.
long=$(printf 'L%.0s' $(seq 300))
printf '#1\r\n%s\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' "$long" >"$TMP/long.fut"
$CLI export "$TMP/long.fut" 1 --xls "$TMP/long.xls" 2>"$TMP/err" || fail "a long title: $(cat "$TMP/err")"
[ "$(cat "$TMP/err")" = "melnoka-cli export: The title is longer than 255 characters: its first 255 were written" ] ||
  fail "a long title said: $(cat "$TMP/err")"
[ "$(grep -ao 'L*' "$TMP/long.xls" | awk '{ print length }' | sort -u)" = 255 ] || fail "the title cells do not hold 255 characters"
rm "$TMP/long.fut" "$TMP/long.xls" "$TMP/err"

# An existing file is replaced only with --force; a failed write keeps it and says so.
echo old >"$TMP/a.txt"
$CLI export "$TMP/p.fut" 1 --text "$TMP/a.txt" 2>"$TMP/err" && fail "an existing file was replaced without --force"
grep -qF "$TMP/a.txt" "$TMP/err" || fail "the refusal does not name the file"
[ "$(cat "$TMP/a.txt")" = old ] || fail "the refused file changed"
$CLI export "$TMP/p.fut" 1 --text "$TMP/a.txt" --force || fail "--force did not replace the file"
grep -q "Puzzle#1" "$TMP/a.txt" || fail "the forced file is not the drawing"
for out in /dev/full "$TMP/missing/a.txt"; do
  $CLI export "$TMP/p.fut" 1 --xls "$out" --force 2>"$TMP/err"
  rc=$?
  [ $rc -eq 1 ] || fail "writing $out exited $rc"
  grep -qxF "melnoka-cli export: Error writing to file: $out" "$TMP/err" || fail "message: $(cat "$TMP/err")"
done
[ "$(ls -A "$TMP" | sort | tr '\n' ' ')" = "a.txt a.xls err nine.txt p.fut " ] || fail "files left: $(ls -A "$TMP")"

# A record or file that does not read: the message, exit 1, nothing written.
$CLI export "$TMP/p.fut" 3 --text "$TMP/b.txt" 2>"$TMP/err"
[ $? -eq 1 ] || fail "a missing record did not exit 1"
grep -qF "Error reading puzzle# 3 in file: $TMP/p.fut" "$TMP/err" || fail "message: $(cat "$TMP/err")"
$CLI export "$TMP/none.fut" 1 --text "$TMP/b.txt" 2>"$TMP/err" && fail "a missing file succeeded"
grep -qF "$TMP/none.fut" "$TMP/err" || fail "the missing file is not named"
[ ! -e "$TMP/b.txt" ] || fail "a failed export wrote its file"

# The bitmap, drawn without a display, in the size of the grid and the colours of the scheme.
unset DISPLAY WAYLAND_DISPLAY
$CLI export "$TMP/p.fut" 1 --bmp "$TMP/a.bmp" 2>"$TMP/err"
rc=$?
if grep -q "this build has no Qt" "$TMP/err"; then
  [ $rc -eq 1 ] || fail "--bmp without Qt exited $rc"
  echo "skipped: the bitmap checks (this build has no Qt)"
else
  [ $rc -eq 0 ] || fail "bmp export failed: $(cat "$TMP/err")"
  [ ! -s "$TMP/err" ] || fail "bmp export spoke: $(cat "$TMP/err")"
  le() { od -An -t"u$3" -j "$2" -N "$3" "$1" | tr -d ' '; }
  [ "$(head -c 2 "$TMP/a.bmp")" = BM ] || fail "not a Windows bitmap"
  [ "$(le "$TMP/a.bmp" 18 4)x$(le "$TMP/a.bmp" 22 4)x$(le "$TMP/a.bmp" 28 2)" = 143x173x24 ] ||
    fail "3 x 3 picture is $(le "$TMP/a.bmp" 18 4)x$(le "$TMP/a.bmp" 22 4)"
  $CLI export "$TMP/p.fut" 2 --bmp "$TMP/nine.bmp" --scheme night || fail "9 x 9 bmp export failed"
  [ "$(le "$TMP/nine.bmp" 18 4)x$(le "$TMP/nine.bmp" 22 4)" = 413x431 ] || fail "9 x 9 picture size"
  $CLI export "$TMP/p.fut" 2 --bmp "$TMP/nine-default.bmp" || fail "default scheme"
  cmp -s "$TMP/nine.bmp" "$TMP/nine-default.bmp" && fail "the scheme made no difference"
  $CLI export "$TMP/p.fut" 1 --bmp "$TMP/c.bmp" --scheme nosuch 2>"$TMP/err" && fail "an unknown scheme succeeded"
  grep -qF "nosuch.col not found" "$TMP/err" || fail "message: $(cat "$TMP/err")"
  [ ! -e "$TMP/c.bmp" ] || fail "an unknown scheme wrote a picture"
  # Run from the build folder with nothing saying where the shipped files are, it finds them.
  env -u MELNOKA_DATA_DIR $CLI export "$TMP/p.fut" 2 --bmp "$TMP/found.bmp" --scheme night 2>"$TMP/err" ||
    fail "the build folder's helper did not find the shipped schemes: $(cat "$TMP/err")"
  cmp -s "$TMP/nine.bmp" "$TMP/found.bmp" || fail "the shipped schemes found differ"
  # Looking the schemes up makes no folder: neither the data folder, nor one in a home with
  # nothing in it, nor, with no HOME at all, one in the current folder.
  mkdir -p "$TMP/bare-home" "$TMP/here"
  (cd "$TMP/here" && env -u XDG_DATA_HOME HOME="$TMP/bare-home" $CLI export "$TMP/p.fut" 1 --bmp "$TMP/h1.bmp") ||
    fail "bmp export with a bare home failed"
  (cd "$TMP/here" && env -u XDG_DATA_HOME -u HOME $CLI export "$TMP/p.fut" 1 --bmp "$TMP/h2.bmp") ||
    fail "bmp export with no HOME failed"
  made=$(find "$TMP/xdg" "$TMP/bare-home" "$TMP/here" -mindepth 1 2>/dev/null)
  [ -z "$made" ] || fail "looking up the schemes made: $made"
fi

$CLI export --help | grep -q "usage: melnoka-cli export" || fail "no help"
while read -r args; do
  $CLI export $args >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for '$args'"
  grep -q "usage:" "$TMP/err" || fail "no usage for '$args'"
done <<CASES
$TMP/p.fut 1
$TMP/p.fut --text $TMP/x.txt
$TMP/p.fut 0 --text $TMP/x.txt
$TMP/p.fut x --text $TMP/x.txt
$TMP/p.fut 1 --text
$TMP/p.fut 1 --text $TMP/x.txt --xls $TMP/x.xls
$TMP/p.fut 1 --text $TMP/x.txt --scheme night
$TMP/p.fut 1 2 --text $TMP/x.txt
$TMP/p.fut 1 --pdf $TMP/x.pdf
CASES
echo "export: ok"
