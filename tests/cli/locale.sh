#!/bin/bash
# melnoka-cli speaks English whatever the language and locale: under German and French (the
# desktop's LANGUAGE, LANG and LC_ALL, with locales built for the test where the machine can
# build them) every command writes exactly the bytes it writes in the C locale, on its outputs
# and in its files. Scripts read them.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"
export XDG_DATA_HOME=$TMP/xdg MELNOKA_DATA_DIR=$SRC/data
. "$(dirname "$0")/../support/cli_record.sh"
{ record '#1' 'Eins'; record '#2' 'Deux'; } >"$TMP/p.fut"
F=$TMP/p.fut

# The locales themselves, where localedef and the locale sources are there: without them the
# C library falls back to C for LC_ALL and LANG, and the test still covers LANGUAGE.
LOCPATH=$TMP/locales
mkdir -p "$LOCPATH"
for l in de_DE fr_FR; do
  localedef -i $l -f UTF-8 "$LOCPATH/$l.UTF-8" >/dev/null 2>&1 || echo "note: no $l.UTF-8 locale for the test"
done

# One command line in a language: its output, its error output, its exit status and the files
# it made, into the folder named.
run() {
  local into=$1
  shift
  rm -rf "$into"
  mkdir -p "$into"
  (cd "$into" && env "$@" >"$into/out" 2>"$into/err"; echo $? >"$into/status")
}
cases=(
  "count $F"
  "show $F 2"
  "solve $F"
  "steps $F 1"
  "create --size 5 --count 3 --seed 11 --title T --jobs 2 --out made.fut"
  "create --size 4 --count 2 --clues level:Easy --seed 3 --out made.fut"
  "export $F 1 --text -"
  "export $F 2 --xls sheet.xls"
  "export $F 1 --bmp board.bmp"
  "sort $F sorted.fut --by header --order desc --renumber 5"
  "print $F --pdf pages.pdf --solutions"
  "solve $F --nosuch"
  "show $F 9"
  "count $TMP/missing.fut"
  "create --size 12 --out made.fut"
  "--help"
)
languages=(
  "LANGUAGE=de LANG=de_DE.UTF-8"
  "LANGUAGE=fr:de LC_ALL=fr_FR.UTF-8"
  "LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8"
)
# A PDF names the moment it was made, and a title made by create the time of day (the runs
# of one case may fall on two sides of a second); the date's form is still compared.
moments() {
  [ -f "$1/pages.pdf" ] && sed -i 's/CreationDate ([^)]*)//' "$1/pages.pdf"
  [ -f "$1/made.fut" ] && sed -i 's/ [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\(\r\?\)$/ TIME\1/' "$1/made.fut"
  return 0
}
for c in "${cases[@]}"; do
  run "$TMP/c" -u LANGUAGE -u LANG -u LC_MESSAGES LC_ALL=C $CLI $c
  moments "$TMP/c"
  for l in "${languages[@]}"; do
    run "$TMP/l" -u LANGUAGE -u LANG -u LC_MESSAGES -u LC_ALL LOCPATH="$LOCPATH" $l $CLI $c
    moments "$TMP/l"
    diff -r "$TMP/c" "$TMP/l" >"$TMP/diff" || fail "'$c' under $l differs from the C locale: $(head -20 "$TMP/diff")"
  done
done
echo "melnoka-cli is the same under ${#languages[@]} languages for ${#cases[@]} command lines"
