#!/usr/bin/env bash
# The desktop program itself under a real window manager (openbox on a virtual display):
# the messages of start-up stay until they are answered and open over the main window, and
# a scheme that cannot be found leaves the window in its built-in colours.
#   messages_under_openbox.sh <melnoka> <source folder>
set -u
prog=$1
src=$2
. "$src/tests/desktop/openbox_session.sh"
need_programs xvfb-run openbox xdotool xprop
make_work
# A configuration naming a scheme that does not exist and a puzzle file that is no puzzle file.
printf 'garbage, not a puzzle\r\nline two\r\n' > "$work/garbage.fut"
write_config "$work/garbage.fut" nosuch.col

cat >"$work/inside.sh" <<'INSIDE'
set -u
prog=$1; src=$2; work=$3
. "$src/tests/desktop/openbox_session.sh"
start_openbox
start_melnoka /dev/null
status=0
fail() { echo "FAIL: $*"; status=1; }
geometry() { local X=0 Y=0 WIDTH=0 HEIGHT=0; eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y $WIDTH $HEIGHT"; }
# The visible windows titled exactly "Melnoka": the message boxes.
boxes() { xdotool search --all --onlyvisible --pid "$app" --name '^Melnoka$' 2>/dev/null; }
main_window() { xdotool search --all --onlyvisible --pid "$app" --name '^Melnoka 2\.0$' 2>/dev/null | head -1; }
for message in "the colour scheme" "the puzzle file"; do
  box=""
  for _ in $(seq 100); do box=$(boxes | head -1); [ -n "$box" ] && break; sleep 0.1; done
  if [ -z "$box" ]; then fail "no message about $message"; break; fi
  sleep 1.5
  boxes | grep -qx "$box" || fail "the message about $message closed by itself"
  main=$(main_window)
  if [ -z "$main" ]; then
    fail "the main window is not shown under the message about $message"
  else
    read -r bx by bw bh <<<"$(geometry "$box")" || true
    read -r mx my mw mh <<<"$(geometry "$main")"
    cx=$((bx + bw / 2)); cy=$((by + bh / 2))
    if ((cx < mx || cx > mx + mw || cy < my || cy > my + mh)); then
      fail "the message about $message ($bx,$by ${bw}x$bh) is not over the main window ($mx,$my ${mw}x$mh)"
    fi
  fi
  # Answered as a person would: Enter, once the box has the keyboard.
  for _ in $(seq 20); do [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && break; sleep 0.1; done
  xdotool key Return
  for _ in $(seq 50); do boxes | grep -qx "$box" || break; sleep 0.1; done
done
sleep 0.5
[ -z "$(boxes)" ] || fail "a message more than the two of start-up"
# Without its scheme the window keeps the built-in colours: it is not painted black.
main=$(main_window)
if [ -n "$main" ] && command -v import >/dev/null 2>&1; then
  import -window "$main" "$work/main.png" 2>/dev/null
  mean=$(convert "$work/main.png" -colorspace Gray -format '%[fx:int(100*mean)]' info: 2>/dev/null)
  [ -n "$mean" ] && ((mean < 50)) && fail "the main window is dark (mean lightness $mean%) without its colour scheme"
fi
stop_session "$app"
exit $status
INSIDE
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$prog" "$src" "$work"
