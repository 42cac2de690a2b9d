#!/usr/bin/env bash
# Progress that is never lost, in the desktop program itself on a virtual display under openbox
# with an accessibility bus: a puzzle left unfinished for another comes back with its number, a
# new start opens on it with its number, and two copies exiting one after the other both keep
# what they played.
#   progress_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
for tool in xvfb-run openbox xdotool xprop dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (add it to scripts/setup.sh)"
    exit 0
  fi
done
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
# Two 3 x 3 puzzles without signs, each with a 3 given in the middle.
record() { printf '#%s\r\n%s\r\n3 0 1\r\n.....|1.2.3\r\n.....|.....\r\n..3..|2.3.1\r\n.....|.....\r\n.....|3.1.2\r\n' "$1" "$2"; }
{ record 1 First; record 2 Second; } >"$work/two.fut"
printf '12-18-2026 10:00:00\r\ndefault.col\r\n 0 \r\n%s\r\n 4000\r\n' "$work/two.fut" >"$work/home/Melnoka/Melnoka.cfg"

cat >"$work/reader.py" <<'READER'
import subprocess, sys, time
import pyatspi

step = sys.argv[1]
failures = []

def fail(text):
    print("FAIL (%s): %s" % (step, text))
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

def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(keys), check=False)

app = until("the program does not show on the accessibility bus", lambda: find(
    pyatspi.Registry.getDesktop(0), lambda o: o.getRoleName() == "application" and (o.name or "") == "Melnoka", 2), 20)
if app is None:
    sys.exit(1)
board = until("no board", lambda: find(app, lambda o: (o.name or "") == "Board"))
box = until("no Puzzle# box", lambda: find(app, lambda o: o.getRoleName() == "text" and (o.name or "") == "Puzzle#"))
if board is None or box is None:
    sys.exit(1)
first = board[0]

def position():
    t = fresh(box).queryText()
    return t.getText(0, t.characterCount)

until("the top-left cell does not have the keyboard", lambda: fresh(first).getState().contains(pyatspi.STATE_FOCUSED))
mine = "Row 1, column 1: 1, yours"
if step == "play":
    key("1")
    until("after typing 1 the cell reads %r" % name(first), lambda: name(first) == mine)
    # Tab to Next (the board, First, Previous, Random, Next) and press it: no question, puzzle 2.
    key("Tab", "Tab", "Tab", "Tab", "space")
    until("Next did not show puzzle 2 (the box reads %r)" % position(), lambda: position() == "2")
    until("puzzle 2 shows %r" % name(first), lambda: name(first) == "Row 1, column 1: empty")
    # Back with Previous: the number is there again.
    until("the new board does not have the keyboard", lambda: fresh(first).getState().contains(pyatspi.STATE_FOCUSED))
    key("Tab", "Tab", "space")
    until("Previous did not show puzzle 1 (the box reads %r)" % position(), lambda: position() == "1")
    until("back on puzzle 1 the cell reads %r" % name(first), lambda: name(first) == mine)
elif step == "restart":
    until("the new start is not on puzzle 1 (the box reads %r)" % position(), lambda: position() == "1")
    until("after a new start the cell reads %r" % name(first), lambda: name(first) == mine)
sys.exit(1 if failures else 0)
READER

cat >"$work/inside.sh" <<'INSIDE'
set -u
prog=$1; src=$2; work=$3; python=$4
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
status=0
fail() { echo "FAIL: $*"; status=1; }
start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
    MELNOKA_DATA_DIR=$src/data QT_QPA_PLATFORM=xcb "$prog" >>"$work/program.log" 2>&1 &
  app=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --all --onlyvisible --pid "$app" --name 'two\.fut' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the window did not come up"
  sleep 0.5
}
activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1; sleep 0.5; }
# The close box, as the window manager sends it; the program is to end by itself.
close() {
  activate "$1"
  xdotool key alt+F4
  for _ in $(seq 100); do kill -0 "$2" 2>/dev/null || return 0; sleep 0.1; done
  fail "the program did not end on its close box"
  kill "$2" 2>/dev/null
}
store=$work/state/Melnoka/progress

start; a=$app; aw=$win
activate "$aw"
timeout 60 "$python" "$work/reader.py" play || status=1
close "$aw" "$a"
start; a=$app; aw=$win
activate "$aw"
timeout 60 "$python" "$work/reader.py" restart || status=1

# A second copy beside the first: each plays a puzzle of its own, and they exit one after the other.
start; b=$app; bw=$win
activate "$aw"
xdotool key --delay 120 Tab Tab Tab Tab space
sleep 1
xdotool key 2
sleep 0.5
activate "$bw"
xdotool key Right 2
sleep 0.5
close "$aw" "$a"
close "$bw" "$b"
grep -q "	1	[0-9a-f]*	3	1,2,,,,,,,	" "$store" || fail "the first puzzle lost the second copy's number: $(cat "$store")"
grep -q "	2	[0-9a-f]*	3	2,,,,,,,,	" "$store" || fail "the second puzzle lost the first copy's number: $(cat "$store")"
kill "$wm" 2>/dev/null
wait 2>/dev/null
[ $status -eq 0 ] || cat "$work/program.log"
exit $status
INSIDE
timeout 150 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$work/inside.sh" "$prog" "$src" "$work" "$python" 2>&1 |
  grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit'
exit "${PIPESTATUS[0]}"
