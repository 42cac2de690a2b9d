#!/usr/bin/env bash
# The desktop program in German and in French as a screen reader meets it: on a virtual display
# under openbox with an accessibility bus, started under LANGUAGE=de and then LANGUAGE=fr, the
# board and its cells read in that language, the menu bar reads "Datei" or "Fichier", Melnoka >
# Options offers the language menu under its own name, and no menu reads "File" or "Language".
#   languages_under_openbox.sh <melnoka> <source folder>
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
printf '#1\r\nExample\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' >"$work/one.fut"
printf '12-18-2026 10:00:00\r\ndefault.col\r\n 0 \r\n%s\r\n 4000\r\n' "$work/one.fut" >"$work/home/Melnoka/Melnoka.cfg"

cat >"$work/reader.py" <<'READER'
import sys, time
import pyatspi

# By language: the board, two of its cells, the language menu, the file menu.
expected = {
    "de": ("Spielfeld", "Zeile 2, Spalte 2: 3, Vorgabe", "Zeile 1, Spalte 1 ist kleiner als Zeile 1, Spalte 2", "Sprache",
           "Datei"),
    "fr": ("Plateau", "Ligne 2, colonne 2\u00a0: 3, chiffre donn\u00e9",
           "Ligne 1, colonne 1 est inf\u00e9rieure \u00e0 ligne 1, colonne 2", "Langue", "Fichier"),
}[sys.argv[1]]
failures = []

def fail(text):
    print("FAIL (%s): %s" % (sys.argv[1], text))
    failures.append(text)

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

app = until("the program does not show on the accessibility bus", lambda: find(
    pyatspi.Registry.getDesktop(0), lambda o: o.getRoleName() == "application" and (o.name or "") == "Melnoka", 2), 20)
if app is None:
    sys.exit(1)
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
sys.exit(1 if failures else 0)
READER

cat >"$work/inside.sh" <<'INSIDE'
set -u
prog=$1; src=$2; work=$3; python=$4; lang=$5
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
LANGUAGE=$lang QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/config \
  XDG_STATE_HOME=$work/state MELNOKA_DATA_DIR=$src/data QT_QPA_PLATFORM=xcb "$prog" >"$work/program.log" 2>&1 &
app=$!
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$app" --name 'one\.fut' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
timeout 60 "$python" "$work/reader.py" "$lang"
status=$?
kill "$app" 2>/dev/null
kill "$wm" 2>/dev/null
wait 2>/dev/null
exit $status
INSIDE
status=0
for lang in de fr; do
  timeout 100 xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$work/inside.sh" "$prog" "$src" "$work" "$python" "$lang" 2>&1 |
    grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit'
  [ "${PIPESTATUS[0]}" = 0 ] || status=1
done
exit $status
