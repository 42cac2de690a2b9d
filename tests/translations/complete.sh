#!/bin/bash
# The translations are complete and up to date: lupdate over the sources (with the options of
# the update_translations target) changes nothing in translations/*.ts, and no entry there is
# unfinished, vanished or obsolete. A text marked in the sources and not yet translated, or a
# translation whose text has gone, fails here.
set -u
LUPDATE=$1
SRC=$2
[ -x "$LUPDATE" ] || { echo "skipped: no lupdate (qt6-l10n-tools)"; exit 77; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$SRC" || fail "no source tree"
ts=(translations/melnoka_de.ts translations/melnoka_fr.ts)
for f in "${ts[@]}"; do
  [ -s "$f" ] || fail "missing: $f"
  cp "$f" "$TMP/$(basename "$f")"
done
"$LUPDATE" -no-obsolete -no-sort -locations none -silent \
  -tr-function-alias QT_TRANSLATE_NOOP+=MELNOKA_TEXT,QT_TRANSLATE_N_NOOP+=MELNOKA_TEXT_N \
  translations/glossary.cpp src -ts "${ts[@]/#translations/$TMP}" >"$TMP/log" 2>&1 || fail "lupdate: $(cat "$TMP/log")"
for f in "${ts[@]}"; do
  diff -u "$f" "$TMP/$(basename "$f")" >"$TMP/diff" ||
    fail "$f is not up to date with the sources (build the target update_translations): $(head -30 "$TMP/diff")"
  grep -nE 'type="(unfinished|vanished|obsolete)"' "$f" && fail "$f has entries without a finished translation"
  # Every form of a plural is filled in.
  grep -n '<numerusform></numerusform>' "$f" && fail "$f has an empty plural form"
done
echo "translations complete: $(grep -c '<source>' "${ts[0]}") texts in ${#ts[@]} languages"
