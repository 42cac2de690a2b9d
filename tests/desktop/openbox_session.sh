# What the tests of the desktop program on a virtual display share, sourced by each: the checks
# that skip a test on a machine without its programs, the test's own folder and settings, and,
# inside the display, openbox, the program, the wait for its window and their end. Not a test of
# its own.

# Skips the test, saying so, unless each program named is installed.
need_programs() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed (add it to scripts/setup.sh)"
      exit 0
    fi
  done
}

# The reader's side speaks through the system's Python, where the AT-SPI bindings live: python
# names it, or the test is skipped.
need_pyatspi() {
  local p
  python=""
  for p in /usr/bin/python3 python3; do
    if "$p" -c 'import pyatspi' >/dev/null 2>&1; then python=$p; break; fi
  done
  if [ -z "$python" ]; then
    echo "skipped: python3-pyatspi is not installed (add it to scripts/setup.sh)"
    exit 0
  fi
}

# What a test that reads the program through AT-SPI needs: the virtual display, openbox,
# xdotool, a session bus and the Python bindings.
need_reader() {
  need_programs xvfb-run openbox xdotool xprop dbus-run-session
  need_pyatspi
}

# A folder of the test's own in work, gone when the test ends, with the program's data folder in
# it; and the reader's helpers beside the scripts written there.
make_work() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home/Melnoka"
  cp "$src/tests/desktop/desktop_reader.py" "$work/"
}

# One 3 x 3 puzzle in FILE: a "<" between the first two cells of row 1, a 3 given in the middle,
# a "^" under the last cell of row 2.
write_one_puzzle() {
  printf '#1\r\nExample\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' >"$1"
}

# The program's configuration: the puzzle file FILE open at its first record, with the colour
# scheme SCHEME (default.col unless named).
write_config() {
  printf '12-18-2026 10:00:00\r\n%s\r\n 0 \r\n%s\r\n 4000\r\n' "${2:-default.col}" "$1" >"$work/home/Melnoka/Melnoka.cfg"
}

# Runs SCRIPT ARGS... with bash on a virtual display of SIZE (1280x1024) with a session bus,
# ended after SECONDS; the buses' own chatter is left out of what it prints. Returns its status.
run_session() {
  local seconds=$1 size=$2
  shift 2
  timeout "$seconds" xvfb-run -a -s "-screen 0 ${size}x24" dbus-run-session -- bash "$@" 2>&1 |
    grep -v -e 'dbus-daemon' -e 'SpiRegistry' -e 'fd limit'
  return "${PIPESTATUS[0]}"
}

# Inside the display: openbox started, waited for until it manages the screen; wm is its process.
start_openbox() {
  openbox >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
}

# The program started on the display with the test's folders, its output added to program.log
# (or to LOG); app is its process. Variables set before the call reach it too
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_melnoka, for a reader through AT-SPI).
start_melnoka() {
  XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state MELNOKA_DATA_DIR=$src/data \
    QT_QPA_PLATFORM=xcb "$prog" >>"${1:-$work/program.log}" 2>&1 &
  app=$!
}

# Waits up to 10 s for a window of app shown with a title that matches TITLE; win is it, or "".
wait_window() {
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
}

# The processes named, then openbox, ended, and waited for.
stop_session() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null; done
  kill "$wm" 2>/dev/null
  wait 2>/dev/null
}

# Runs READER ARGS... (a Python script) for at most READER_SECONDS against the program read
# through AT-SPI, its window of one.fut holding the keyboard, on a display of SIZE under openbox
# with a session bus; the whole is ended after SESSION_SECONDS. Variables set before the call
# reach the program (LANGUAGE=de read_one_puzzle ...). Returns the reader's status.
#   read_one_puzzle SESSION_SECONDS SIZE READER_SECONDS READER [ARGS...]
read_one_puzzle() {
  local session=$1 size=$2
  shift 2
  cat >"$work/read_one_puzzle.sh" <<'INSIDE'
set -u
prog=$1; src=$2; work=$3; python=$4; seconds=$5
shift 5
. "$src/tests/desktop/openbox_session.sh"
start_openbox
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_melnoka
wait_window 'one\.fut'
[ -n "$win" ] && xdotool windowactivate --sync "$win" >/dev/null 2>&1
timeout "$seconds" "$python" "$@"
status=$?
stop_session "$app"
exit $status
INSIDE
  run_session "$session" "$size" "$work/read_one_puzzle.sh" "$prog" "$src" "$work" "$python" "$@"
}
