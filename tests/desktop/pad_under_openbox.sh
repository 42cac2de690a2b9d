#!/usr/bin/env bash
# The desktop program played by mouse alone: on a virtual display of 1280 x 800 under openbox
# with an accessibility bus, the pointer clicks a cell and then a button of the digit pad, cell
# after cell, a mark and an erased number on the way, until the status line says "Solved". The
# buttons and cells are found by their names through AT-SPI; every click is the mouse's.
#   pad_under_openbox.sh <melnoka> <source folder>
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

cat >"$work/player.py" <<'PLAYER'
import subprocess, sys, time
import pyatspi

failures = []

def fail(text):
    print("FAIL: " + text)
    failures.append(text)

def fresh(obj):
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

def click(obj):
    # The pointer to the middle of the thing on the screen, and a left click there.
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=False)
    time.sleep(0.15)

app = until("the program does not show on the accessibility bus", lambda: find(
    pyatspi.Registry.getDesktop(0), lambda o: o.getRoleName() == "application" and (o.name or "") == "Melnoka", 2), 20)
if app is None:
    sys.exit(1)
board = until("no board among the window's children", lambda: find(app, lambda o: (o.name or "") == "Board"))
if board is None:
    sys.exit(1)

def button(caption):
    return until("no button named %r" % caption, lambda: find(
        app, lambda o: o.getRoleName() in ("push button", "toggle button", "check box") and (o.name or "") == caption))

def cell(r, c):
    prefix = "Row %d, column %d:" % (r, c)
    return find(board, lambda o: (o.name or "").startswith(prefix), 1)

pad = {caption: button(caption) for caption in ["Digit 1", "Digit 2", "Digit 3", "Marks", "Erase"]}
if None in pad.values():
    sys.exit(1)
if find(app, lambda o: (o.name or "") == "Digit 4" and fresh(o).getState().contains(pyatspi.STATE_SHOWING)):
    fail("a 3 x 3 board shows a button for 4")

# A mark, a wrong number over it, erased.
corner = cell(3, 3)
click(corner)
click(pad["Marks"])
click(pad["Digit 2"])
until("the mark did not go in: %r" % name(corner), lambda: "2" in name(corner).split(":")[-1])
click(pad["Marks"])
click(pad["Digit 3"])
until("the number did not replace the mark: %r" % name(corner), lambda: name(corner).startswith("Row 3, column 3: 3"))
click(pad["Erase"])
until("Erase left %r" % name(corner), lambda: name(corner) == "Row 3, column 3: empty")

# The puzzle solved, a cell and a digit at a time.
square = ["123", "231", "312"]
for r in range(1, 4):
    for c in range(1, 4):
        if (r, c) == (2, 2):
            continue
        target = cell(r, c)
        click(target)
        click(pad["Digit " + square[r - 1][c - 1]])
        until("row %d, column %d reads %r" % (r, c, name(target)),
              lambda: name(target).startswith("Row %d, column %d: %s" % (r, c, square[r - 1][c - 1])))
until("the status line never says 'Solved in ...'", lambda: find(
    app, lambda o: o.getRoleName() == "label" and fresh(o).name.startswith("Solved in ")))
sys.exit(1 if failures else 0)
PLAYER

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
timeout 80 "$python" "$work/player.py"
status=$?
kill "$app" 2>/dev/null
kill "$wm" 2>/dev/null
wait 2>/dev/null
exit $status
INSIDE
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash "$work/inside.sh" "$prog" "$src" "$work" "$python" 2>&1 |
  grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit'
exit "${PIPESTATUS[0]}"
