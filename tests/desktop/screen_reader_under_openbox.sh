#!/usr/bin/env bash
# The desktop program as a screen reader meets it: on a virtual display under openbox with an
# accessibility bus, the board is read cell by cell through AT-SPI while a person types a
# number, undoes it (and redoes it where Redo exists), has a number refused and lays the
# solution over the board.
#   screen_reader_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
for tool in xvfb-run openbox xdotool xprop dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (add it to scripts/setup.sh)"
    exit 0
  fi
done
# The reader's side speaks through the system's Python, where the AT-SPI bindings live.
python=""
for p in /usr/bin/python3 python3; do
  if "$p" -c 'import pyatspi' >/dev/null 2>&1; then python=$p; break; fi
done
if [ -z "$python" ]; then
  echo "skipped: python3-pyatspi is not installed (add it to scripts/setup.sh)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Melnoka"
# One 3 x 3 puzzle: a "<" between the first two cells of row 1, a 3 given in the middle, a "^"
# under the last cell of row 2.
printf '#1\r\nExample\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' >"$work/one.fut"
printf '12-18-2026 10:00:00\r\ndefault.col\r\n 0 \r\n%s\r\n 4000\r\n' "$work/one.fut" >"$work/home/Melnoka/Melnoka.cfg"

cat >"$work/reader.py" <<'READER'
import re, subprocess, sys, time
import pyatspi

failures = []

def fail(text):
    print("FAIL: " + text)
    failures.append(text)

def fresh(obj):
    # The reader's cache may hold an old name; ask the program itself.
    try:
        obj.clearCache()
    except Exception:
        pass
    return obj

def name(obj):
    return fresh(obj).name or ""

def find(root, test, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if test(root):
            return root
        for child in root:
            hit = find(child, test, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None

def until(what, test, seconds=8):
    end = time.time() + seconds
    while time.time() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail(what)
    return None

def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=False)

app = until("the program does not show on the accessibility bus", lambda: find(
    pyatspi.Registry.getDesktop(0), lambda o: o.getRoleName() == "application" and (o.name or "") == "Melnoka", 2), 20)
if app is None:
    sys.exit(1)
board = until("no board among the window's children", lambda: find(app, lambda o: (o.name or "") == "Board"))
if board is None:
    sys.exit(1)

cells = [board[i] for i in range(board.childCount)]
if len(cells) != 9 + 6 + 6:
    fail("the board has %d children, not 21" % len(cells))
by_name = {name(c): c for c in cells}
for expected in ["Row 1, column 1: empty", "Row 1, column 1 is less than row 1, column 2",
                 "Row 2, column 2: 3, given", "Row 2, column 3 is less than row 3, column 3",
                 "Row 3, column 3: empty", "Row 1, column 2 and row 1, column 3: no sign"]:
    if expected not in by_name:
        fail("no cell reads %r" % expected)
first = cells[0]
until("the top-left cell does not have the focus at start",
      lambda: fresh(first).getState().contains(pyatspi.STATE_FOCUSED))

# A number typed, taken back, put back.
typed = ("Row 1, column 1: 1, yours",)  # a puzzle read from a file is played: the number is the player's
key("1")
until("after typing 1 the cell reads %r" % name(first), lambda: name(first) in typed)
key("ctrl+z")
until("after Undo the cell reads %r" % name(first), lambda: name(first) == "Row 1, column 1: empty")
menu_bar = find(app, lambda o: o.getRoleName() == "menu bar")
def menu_item(caption):
    return find(menu_bar, lambda o: o.getRoleName() == "menu item" and (o.name or "") == caption) if menu_bar else None
if menu_item("Undo") is None:
    fail("the menus offer no Undo item to a screen reader")
has_redo = menu_item("Redo") is not None
if has_redo:
    key("ctrl+shift+z")
    until("after Redo the cell reads %r" % name(first), lambda: name(first) in typed)
    key("ctrl+z")
    until("after the second Undo the cell reads %r" % name(first), lambda: name(first) == "Row 1, column 1: empty")

# A number the signs forbid: the status line says so.
key("3")
status = until("the status line never reads 'Invalid entry'",
               lambda: find(app, lambda o: o.getRoleName() == "label" and fresh(o).name == "Invalid entry"))
if name(first) != "Row 1, column 1: empty":
    fail("the refused 3 changed the cell: %r" % name(first))

# Moving reads the cell moved to.
key("Right")
until("after Right the focused cell is not row 1, column 2", lambda: find(
    board, lambda o: fresh(o).getState().contains(pyatspi.STATE_FOCUSED) and (o.name or "").startswith("Row 1, column 2:"), 1))

# Solve > View Solution, by its mnemonics: the solver's numbers read as solved.
key("alt+s")
time.sleep(0.5)
key("v")
until("after View Solution the top-left cell reads %r" % name(first),
      lambda: name(first) == "Row 1, column 1: 1, solved")
for c in cells:
    n = name(c)
    if re.match(r"Row \d, column \d: ", n) and not (n.endswith(", solved") or n.endswith(", given")):
        fail("with the solution shown a number cell reads %r" % n)

# The buttons by their tooltips, the position box by its caption.
for wanted in ["First puzzle", "Previous puzzle", "Random puzzle", "Next puzzle", "Last puzzle", "Undo", "Cancel"]:
    if find(app, lambda o: o.getRoleName() == "push button" and (o.name or "") == wanted) is None:
        fail("no button named %r" % wanted)
if find(app, lambda o: o.getRoleName() == "text" and (o.name or "") == "Puzzle#") is None:
    fail("no text box named 'Puzzle#'")
sys.exit(1 if failures else 0)
READER

cat >"$work/inside.sh" <<'INSIDE'
set -u
prog=$1; src=$2; work=$3; python=$4
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
  MELNOKA_DATA_DIR=$src/data QT_QPA_PLATFORM=xcb "$prog" >"$work/program.log" 2>&1 &
app=$!
# The window up and holding the keyboard.
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$app" --name 'one\.fut' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] && xdotool windowactivate --sync "$win" >/dev/null 2>&1
timeout 60 "$python" "$work/reader.py"
status=$?
kill "$app" 2>/dev/null
kill "$wm" 2>/dev/null
wait 2>/dev/null
exit $status
INSIDE
timeout 100 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$work/inside.sh" "$prog" "$src" "$work" "$python" 2>&1 |
  grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit'
exit "${PIPESTATUS[0]}"
