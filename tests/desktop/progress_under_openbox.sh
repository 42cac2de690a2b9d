#!/usr/bin/env bash
# Progress that is never lost, in the desktop program itself on a virtual display under openbox
# with an accessibility bus: a puzzle left unfinished for another comes back with its number, a
# new start opens on it with its number, and two copies exiting one after the other both keep
# what they played.
#   progress_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
. "$src/tests/desktop/openbox_session.sh"
need_reader
make_work
# Two 3 x 3 puzzles without signs, each with a 3 given in the middle.
record() { printf '#%s\r\n%s\r\n3 0 1\r\n.....|1.2.3\r\n.....|.....\r\n..3..|2.3.1\r\n.....|.....\r\n.....|3.1.2\r\n' "$1" "$2"; }
{ record 1 First; record 2 Second; } >"$work/two.fut"
write_config "$work/two.fut"

cat >"$work/reader.py" <<'READER'
import subprocess, sys
import pyatspi
from desktop_reader import application, fail, find, finish, fresh, name, tag_failures, until

step = sys.argv[1]
tag_failures(step)
def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(keys), check=False)

app = application()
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
finish()
READER

cat >"$work/inside.sh" <<'INSIDE'
set -u
prog=$1; src=$2; work=$3; python=$4
. "$src/tests/desktop/openbox_session.sh"
start_openbox
status=0
fail() { echo "FAIL: $*"; status=1; }
start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_melnoka
  wait_window 'two\.fut'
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
stop_session
[ $status -eq 0 ] || cat "$work/program.log"
exit $status
INSIDE
run_session 150 1280x1024 "$work/inside.sh" "$prog" "$src" "$work" "$python"
