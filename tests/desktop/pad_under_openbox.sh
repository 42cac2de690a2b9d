#!/usr/bin/env bash
# The desktop program played by mouse alone: on a virtual display of 1280 x 800 under openbox
# with an accessibility bus, the pointer clicks a cell and then a button of the digit pad, cell
# after cell, a mark and an erased number on the way, until the status line says "Solved". The
# buttons and cells are found by their names through AT-SPI; every click is the mouse's.
#   pad_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
. "$src/tests/desktop/openbox_session.sh"
need_reader
make_work
write_one_puzzle "$work/one.fut"
write_config "$work/one.fut"

cat >"$work/player.py" <<'PLAYER'
import subprocess, sys, time
import pyatspi
from desktop_reader import application, fail, find, finish, fresh, name, until

def click(obj):
    # The pointer to the middle of the thing on the screen, and a left click there.
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=False)
    time.sleep(0.15)

app = application()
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
finish()
PLAYER

read_one_puzzle 120 1280x800 80 "$work/player.py"
