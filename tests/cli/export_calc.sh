#!/bin/bash
# The worksheet melnoka-cli export writes, read by a real spreadsheet program: LibreOffice Calc
# turns it into CSV and every value must sit in its cell.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v soffice >/dev/null || { echo "skipped: soffice (libreoffice-calc-nogui) is not installed"; exit 77; }

# The 3 x 3 example under a title with an accent, written as UTF-8.
printf '#1\r\nCaf\xc3\xa9 \xe2\x82\xac1\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' \
  >"$TMP/p.fut"
$CLI export "$TMP/p.fut" 1 --xls "$TMP/sheet.xls" || fail "export failed"

# A profile of its own, so a LibreOffice the user has open is neither needed nor disturbed;
# the CSV in UTF-8 (76), fields split at commas (44) and quoted with double quotes (34).
soffice -env:UserInstallation="file://$TMP/profile" --headless --convert-to "csv:Text - txt - csv (StarCalc):44,34,76" --outdir "$TMP" "$TMP/sheet.xls" \
  >"$TMP/log" 2>&1 || fail "soffice failed: $(cat "$TMP/log")"
[ -s "$TMP/sheet.csv" ] || fail "soffice made no CSV: $(cat "$TMP/log")"

# Column A stays empty; the header and title in B1 and B2, the grid from B3 (numbers, signs
# and gaps each in a cell of their own), an empty row, then the solution block.
title=$(printf 'Caf\xc3\xa9 \xe2\x82\xac1')
cat >"$TMP/want.csv" <<CSV
,Puzzle#1,,,,
,$title,,,,
, ,<, , , 
, , , , , 
, , ,3, , 
, , , , ,^
, , , , , 
,,,,,
,Solution#1,,,,
,$title,,,,
,1,<,2,.,3
,.,.,.,.,.
,2,.,3,.,1
,.,.,.,.,^
,3,.,1,.,2
CSV
tr -d '\r' <"$TMP/sheet.csv" | diff "$TMP/want.csv" - >"$TMP/diff" || fail "the cells differ:
$(cat "$TMP/diff")"
echo "export_calc: ok"
