#!/usr/bin/env bash
# The desktop program as a screen reader meets it: on a virtual display under openbox with an
# accessibility bus, the board is read cell by cell through AT-SPI while a person types a
# number, undoes it (and redoes it where Redo exists), has a number refused and lays the
# solution over the board.
#   screen_reader_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
. "$src/tests/desktop/openbox_session.sh"
need_reader
make_work
write_one_puzzle "$work/one.fut"
write_config "$work/one.fut"

cat >"$work/reader.py" <<'READER'
import re, subprocess, sys, time
import pyatspi
from desktop_reader import application, fail, find, finish, fresh, name, until

def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=False)

app = application()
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
finish()
READER

read_one_puzzle 100 1280x1024 60 "$work/reader.py"
