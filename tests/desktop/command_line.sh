#!/usr/bin/env bash
# The desktop program's command line: --help and --version answer with no display at all, an
# unknown option is named and refused, and a FILE given is the puzzle file the window opens.
#   command_line.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
version=$(sed -n 's/^project(Melnoka VERSION \([0-9.]*\) .*/\1/p' "$src/CMakeLists.txt")

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/home")
"${nodisplay[@]}" "$prog" --help >"$work/out" 2>&1 || fail "--help without a display: $(cat "$work/out")"
grep -q '^usage: melnoka \[FILE\]' "$work/out" || fail "--help: $(cat "$work/out")"
[ "$("${nodisplay[@]}" "$prog" --version 2>&1)" = "melnoka $version" ] || fail "--version: $("${nodisplay[@]}" "$prog" --version 2>&1)"
[ ! -e "$work/home" ] || fail "--help or --version started the program"

# An unknown option is refused before the window system starts, so also with no display; a
# standard option of Qt with its value is no unknown option.
while read -r named args; do
  "${nodisplay[@]}" "$prog" $args >/dev/null 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "melnoka $args without a display exited $status, not 2: $(cat "$work/err")"
  grep -qx "melnoka: unknown option '$named'" "$work/err" || fail "melnoka $args: $(cat "$work/err")"
done <<'CASES'
--bogus --bogus=1
-x -x given.fut
--bogus -platform offscreen --bogus
--bogus --style=fusion -reverse --bogus
CASES
[ ! -e "$work/home" ] || fail "an unknown option started the program"

for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (add it to scripts/setup.sh); the file argument was not tried"
    exit 0
  fi
done
# The window's title is the path of the puzzle file it shows.
. "$src/tests/support/cli_record.sh"
mkdir -p "$work/files"
record '#1' 'Given' >"$work/files/given.fut"
cat >"$work/inside.sh" <<'INSIDE'
prog=$1; src=$2; work=$3; file=$4; title=$5
. "$src/tests/desktop/openbox_session.sh"
cd "$work/files"
XDG_DATA_HOME=$work/home QT_QPA_PLATFORM=xcb "$prog" "$file" >/dev/null 2>&1 &
app=$!
wait_window "^$work/files/$title\$"
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
[ -n "$win" ]
INSIDE
xvfb-run -a bash "$work/inside.sh" "$prog" "$src" "$work" given.fut 'given\.fut' ||
  fail "the window did not open the file given on the command line"
# A name that is not UTF-8 is taken as its bytes (the title shows it with a replacement character).
cp "$work/files/given.fut" "$work/files/bad"$'\xe9'"name.fut"
xvfb-run -a bash "$work/inside.sh" "$prog" "$src" "$work" "bad"$'\xe9'"name.fut" 'bad.*name\.fut' ||
  fail "the window did not open a file whose name is not UTF-8"
echo ok
