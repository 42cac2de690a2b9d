#!/bin/bash
# melnoka-cli links no Qt: the commands that draw run in melnoka-cli-draw, found beside it in the
# build, among the helper programs where both are installed, and through a link to the
# installed program.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"
command -v ldd >/dev/null || { echo "skipped: ldd is not installed"; exit 77; }
BUILD=$(dirname "$CLI")
[ -x "$BUILD/melnoka-cli-draw" ] || { echo "skipped: this build has no Qt"; exit 77; }
helper_of() { find "$1" -name melnoka-cli-draw -type f; }

ldd "$CLI" | grep -q 'libQt' && fail "melnoka-cli links Qt: $(ldd "$CLI" | grep libQt | head -3)"
ldd "$BUILD/melnoka-cli-draw" | grep -q 'libQt6Gui' || fail "melnoka-cli-draw has no Qt"

export HOME=$TMP/home MELNOKA_DATA_DIR=$SRC/data
mkdir -p "$HOME"
printf '%s\r\n' '#1' 'One' '3 2 1' '.<...|1<2.3' '.....|.....' '..3..|2.3.1' '....^|....^' '.....|3.1.2' >"$TMP/p.fut"

# draws NAME CLI: a PDF and a bitmap by that program; exit status and messages pass through.
draws() {
  "$2" print "$TMP/p.fut" --pdf "$TMP/$1.pdf" >"$TMP/out" 2>&1 || fail "$1: print: $(cat "$TMP/out")"
  [ "$(cat "$TMP/out")" = "$TMP/$1.pdf: 1 grids on 1 pages" ] || fail "$1: print said: $(cat "$TMP/out")"
  [ "$(head -c 5 "$TMP/$1.pdf")" = "%PDF-" ] || fail "$1: not a PDF"
  "$2" export "$TMP/p.fut" 1 --bmp "$TMP/$1.bmp" 2>"$TMP/out" || fail "$1: export --bmp: $(cat "$TMP/out")"
  [ "$(head -c 2 "$TMP/$1.bmp")" = BM ] || fail "$1: not a bitmap"
  "$2" print "$TMP/p.fut" --pdf "$TMP/$1.pdf" >/dev/null 2>"$TMP/out"
  [ $? -eq 2 ] && grep -q "exists; --force replaces it" "$TMP/out" || fail "$1: the helper's refusal: $(cat "$TMP/out")"
}
draws build "$CLI"

cmake --install "$BUILD" --prefix "$TMP/inst" >/dev/null 2>&1 || fail "cmake --install failed"
[ -n "$(helper_of "$TMP/inst/libexec")" ] || fail "the helper is not installed among the helper programs"
installed=$(find "$TMP/inst" -name melnoka-cli -type f -executable)
draws installed "$installed"
ln -s "$installed" "$TMP/link"
draws link "$TMP/link"
cmp -s "$TMP/build.bmp" "$TMP/installed.bmp" || fail "the installed helper draws another bitmap"

# The scaling and font resolution a desktop asks of its windows do not reach the drawings.
for setting in QT_SCALE_FACTOR=2 QT_FONT_DPI=192 QT_SCREEN_SCALE_FACTORS=1.5 QT_USE_PHYSICAL_DPI=1; do
  env "$setting" "$CLI" export "$TMP/p.fut" 1 --bmp "$TMP/scaled.bmp" -f 2>"$TMP/out" || fail "$setting: $(cat "$TMP/out")"
  cmp -s "$TMP/build.bmp" "$TMP/scaled.bmp" || fail "$setting changes the bitmap"
  env "$setting" "$CLI" print "$TMP/p.fut" --pdf "$TMP/scaled.pdf" -f >/dev/null 2>"$TMP/out" || fail "$setting: $(cat "$TMP/out")"
  cmp -s <(grep -av CreationDate "$TMP/build.pdf") <(grep -av CreationDate "$TMP/scaled.pdf") ||
    fail "$setting changes the printed pages"
done

# Without its helper, melnoka-cli says so instead of drawing.
mkdir "$TMP/alone"
cp "$CLI" "$TMP/alone/melnoka-cli"
"$TMP/alone/melnoka-cli" print "$TMP/p.fut" --pdf "$TMP/alone.pdf" >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "print without the helper must give exit 1"
grep -q "^melnoka-cli print: cannot start .*melnoka-cli-draw: No such file or directory$" "$TMP/err" ||
  fail "without the helper: $(cat "$TMP/err")"
[ ! -e "$TMP/alone.pdf" ] || fail "a PDF without the helper"
"$TMP/alone/melnoka-cli" count "$TMP/p.fut" | grep -qx 1 || fail "count needs the helper"
echo ok
