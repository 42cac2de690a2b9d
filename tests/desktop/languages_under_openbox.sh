#!/usr/bin/env bash
# The desktop program in German and in French as a screen reader meets it: on a virtual display
# under openbox with an accessibility bus, started under LANGUAGE=de and then LANGUAGE=fr, the
# board and its cells read in that language, the menu bar reads "Datei" or "Fichier", Melnoka >
# Options offers the language menu under its own name, and no menu reads "File" or "Language".
#   languages_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
. "$src/tests/desktop/openbox_session.sh"
need_reader
make_work
write_one_puzzle "$work/one.fut"
write_config "$work/one.fut"

cat >"$work/reader.py" <<'READER'
import sys
from desktop_reader import application, fail, find, finish, tag_failures, until

# By language: the board, two of its cells, the language menu, the file menu.
expected = {
    "de": ("Spielfeld", "Zeile 2, Spalte 2: 3, Vorgabe", "Zeile 1, Spalte 1 ist kleiner als Zeile 1, Spalte 2", "Sprache",
           "Datei"),
    "fr": ("Plateau", "Ligne 2, colonne 2\u00a0: 3, chiffre donn\u00e9",
           "Ligne 1, colonne 1 est inf\u00e9rieure \u00e0 ligne 1, colonne 2", "Langue", "Fichier"),
}[sys.argv[1]]
tag_failures(sys.argv[1])

app = application()
board = until("no board named %r" % expected[0], lambda: find(app, lambda o: (o.name or "") == expected[0]))
if board is not None:
    names = [board[i].name or "" for i in range(board.childCount)]
    for cell in expected[1:3]:
        if cell not in names:
            fail("no cell reads %r (the cells read %r)" % (cell, names[:4]))
items = []
def collect(o, depth=0):
    if depth > 14:
        return
    try:
        if o.getRoleName() in ("menu", "menu item"):
            items.append(o.name or "")
        for child in o:
            collect(child, depth + 1)
    except Exception:
        pass
collect(app)
if expected[3] not in items:
    fail("no menu named %r among %r" % (expected[3], items[:12]))
shown = [i.replace("&", "") for i in items]
if expected[4] not in shown:
    fail("no menu named %r among %r" % (expected[4], shown[:12]))
for english in ("File", "Language", "Edit", "Solve", "Print"):
    if english in shown:
        fail("a menu reads %r" % english)
finish()
READER

status=0
for lang in de fr; do
  LANGUAGE=$lang read_one_puzzle 100 1280x1024 60 "$work/reader.py" "$lang" || status=1
done
exit $status
