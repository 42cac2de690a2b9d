#!/bin/bash
# melnoka-cli print: PDF pages of a puzzle file (page counts and header texts as pdfinfo and
# pdftotext read them), the current-puzzle page, refusals, and an existing file kept on failure.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in pdfinfo pdftotext; do
  command -v $tool >/dev/null || { echo "skipped: $tool (poppler-utils) is not installed"; exit 77; }
done

record() {  # header title
  printf '%s\r\n%s\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' "$1" "$2"
}
for k in $(seq 1 16); do record "#$k" "Title $k"; done >"$TMP/p.fut"

$CLI print "$TMP/p.fut" --pdf "$TMP/probe.pdf" >/dev/null 2>"$TMP/err"
if grep -q "this build has no Qt" "$TMP/err"; then echo "skipped: this build has no Qt"; exit 77; fi
pages() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }

# All puzzles, one a page, by default.
[ "$(pages "$TMP/probe.pdf")" = 16 ] || fail "default run: $(pages "$TMP/probe.pdf") pages"

# Grids a page: pages and orientation, no blank page after a full one.
while read -r per from to want orient; do
  $CLI print "$TMP/p.fut" --pdf "$TMP/g$per.pdf" --per-page "$per" --from "$from" --to "$to" >/dev/null 2>&1 ||
    fail "print --per-page $per failed"
  [ "$(pages "$TMP/g$per.pdf")" = "$want" ] || fail "$per a page: $(pages "$TMP/g$per.pdf") pages, not $want"
  pdfinfo "$TMP/g$per.pdf" | grep -q "Page size:.*(A4)" || fail "$per a page is not on A4"
  size=$(pdfinfo "$TMP/g$per.pdf" | awk '/^Page size:/ {print ($3 > $5) ? "landscape" : "portrait"}')
  [ "$size" = "$orient" ] || fail "$per a page is $size"
done <<'CASES'
1 2 3 2 portrait
2 1 4 2 portrait
4 1 5 2 portrait
6 1 6 1 portrait
15 1 16 2 landscape
24 1 16 1 landscape
CASES

# Headers: "Puz" or "Sol", the record number and the title; the second page of 15 holds the 16th.
pdftotext -f 2 -l 2 "$TMP/g15.pdf" - | grep -q "Puz#16 Title 16" || fail "page 2 of 15 a page lacks puzzle 16"
pdftotext -f 1 -l 1 "$TMP/g15.pdf" - | grep -q "Puz#16" && fail "puzzle 16 is on page 1"
$CLI print "$TMP/p.fut" --pdf "$TMP/sol.pdf" --from 3 --to 3 --solutions --paper letter >/dev/null 2>&1 ||
  fail "solutions failed"
text=$(pdftotext "$TMP/sol.pdf" -)
echo "$text" | grep -q "Sol#3 Title 3" || fail "solution header: $text"
echo "$text" | grep -q "1" && echo "$text" | grep -q "<" || fail "the solution grid's texts are missing"
pdfinfo "$TMP/sol.pdf" | grep -q "Page size:.*(letter)" || fail "--paper letter"

# Every record position is printed, a header numbered 0 too, as show and solve reach them; the
# range and the count go by positions (count, which counts headers above 0, stays as it is).
{ record '#1' First; record '#0' Second; record '#3' Third; } >"$TMP/nought.fut"
$CLI print "$TMP/nought.fut" --pdf "$TMP/nought.pdf" >"$TMP/out" 2>&1 || fail "a header of 0: $(cat "$TMP/out")"
[ "$(cat "$TMP/out")" = "$TMP/nought.pdf: 3 grids on 3 pages" ] || fail "a header of 0: $(cat "$TMP/out")"
pdftotext "$TMP/nought.pdf" - | grep -q "Puz#3 Third" || fail "the third position is not printed"
$CLI print "$TMP/nought.fut" --pdf "$TMP/third.pdf" --from 3 >/dev/null 2>"$TMP/err" || fail "--from 3: $(cat "$TMP/err")"
$CLI print "$TMP/nought.fut" --pdf "$TMP/fourth.pdf" --from 4 >/dev/null 2>"$TMP/err"
grep -qx "melnoka-cli print: Invalid from or to puzzle number (the file holds 3)" "$TMP/err" || fail "--from 4: $(cat "$TMP/err")"
[ "$($CLI count "$TMP/nought.fut")" = 2 ] || fail "count changed"

# The same pages make the same document on every run, with nothing set to make them so (Qt's
# hash seed would otherwise order the fonts at random); the creation dates apart.
for k in $(seq 1 64); do record "#$k" "Title $k"; done >"$TMP/many.fut"
for run in 1 2 3; do
  env -u QT_HASH_SEED $CLI print "$TMP/many.fut" --pdf "$TMP/many$run.pdf" --per-page 2 --solutions >/dev/null 2>&1 ||
    fail "print of many pages failed"
done
[ "$(pages "$TMP/many1.pdf")" = 32 ] || fail "many pages: $(pages "$TMP/many1.pdf")"
for run in 2 3; do
  cmp -s <(sed 's/CreationDate ([^)]*)//' "$TMP/many1.pdf") <(sed 's/CreationDate ([^)]*)//' "$TMP/many$run.pdf") ||
    fail "two runs wrote different documents"
done

# The current-puzzle page: the puzzle and its solution.
$CLI print "$TMP/p.fut" 5 --current --pdf "$TMP/cur.pdf" >/dev/null 2>&1 || fail "--current failed"
[ "$(pages "$TMP/cur.pdf")" = 1 ] || fail "current puzzle on more than one page"
text=$(pdftotext "$TMP/cur.pdf" -)
echo "$text" | grep -q "Puzzle#5 Title 5" && echo "$text" | grep -q "Solution#5 Title 5" || fail "current: $text"

# An existing file needs --force, and a failed run leaves it as it was.
echo keep >"$TMP/keep.pdf"
$CLI print "$TMP/p.fut" --pdf "$TMP/keep.pdf" >/dev/null 2>"$TMP/err"
[ $? -eq 2 ] || fail "an existing file was replaced without --force"
grep -q -- "--force" "$TMP/err" || fail "the refusal does not name --force"
{ record '#1' 'Whole'; printf '#2\r\nCut\r\n3 2 1\r\n.<...|1<2.3\r\n'; } >"$TMP/cut.fut"
$CLI print "$TMP/cut.fut" --pdf "$TMP/keep.pdf" --force >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "a record that does not read did not fail the run"
grep -qF "Error reading puzzle# 2 in file: $TMP/cut.fut" "$TMP/err" || fail "message: $(cat "$TMP/err")"
[ "$(cat "$TMP/keep.pdf")" = keep ] || fail "the failed run damaged the existing file"
[ "$(ls "$TMP" | grep -c keep)" = 1 ] || fail "a temporary file was left: $(ls "$TMP")"
$CLI print "$TMP/p.fut" --pdf "$TMP/keep.pdf" --force --to 1 >/dev/null 2>&1 || fail "--force did not replace"
[ "$(pages "$TMP/keep.pdf")" = 1 ] || fail "the replaced file is not the new document"

# A file that cannot be written names itself.
$CLI print "$TMP/p.fut" --pdf "$TMP/no/such/folder/x.pdf" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "a PDF in a missing folder did not fail"
grep -qF "Error writing to file: $TMP/no/such/folder/x.pdf" "$TMP/err" || fail "message: $(cat "$TMP/err")"

# Bad arguments (2) and files that do not hold puzzles (1).
while read -r want args; do
  # shellcheck disable=SC2086
  $CLI print $args >/dev/null 2>&1
  rc=$?
  [ $rc -eq "$want" ] || fail "print $args exited $rc, not $want"
done <<CASES
2 $TMP/p.fut
2 $TMP/p.fut --pdf $TMP/x.pdf --per-page 5
2 $TMP/p.fut --pdf $TMP/x.pdf --from 0
2 $TMP/p.fut --pdf $TMP/x.pdf --to 17
2 $TMP/p.fut --pdf $TMP/x.pdf --from 1x
2 $TMP/p.fut 17 --current --pdf $TMP/x.pdf
2 $TMP/p.fut --pdf $TMP/x.pdf --paper a3
1 $TMP/missing.fut --pdf $TMP/x.pdf
CASES
# Print reads its file twice, so "-" is a file name, not standard input, and a missing one says so.
(cd "$TMP" && $CLI print - --pdf "$TMP/x.pdf" <"$TMP/p.fut" >/dev/null 2>"$TMP/err")
[ $? -eq 1 ] || fail "print - did not fail"
grep -q "print reads a named file, not standard input" "$TMP/err" || fail "print - message: $(cat "$TMP/err")"
: >"$TMP/empty.fut"
$CLI print "$TMP/empty.fut" --pdf "$TMP/x.pdf" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "an empty file did not fail"
grep -qF "No puzzles in this file: $TMP/empty.fut" "$TMP/err" || fail "empty file message: $(cat "$TMP/err")"
[ -e "$TMP/x.pdf" ] && fail "a refused run wrote a file"
$CLI print --help | grep -q "usage: melnoka-cli print" || fail "help"
exit 0
