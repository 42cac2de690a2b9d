#!/usr/bin/env bash
# Sets up, builds and starts Melnoka on its bundled default files. It installs only what building
# and running need; scripts/setup.sh without --run adds the test tools.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" --run
if [ ! -x "$build/melnoka" ]; then
  exec "$build/melnoka-cli" --help
fi
no_display() {
  echo "Melnoka cannot open a window here: no display${1:+ ($1)} can be opened." >&2
  echo "Start it inside a desktop session, or under xvfb-run to try it without one." >&2
  exit 1
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  no_display
fi
# A display that is named but cannot be reached makes the toolkit give up at start: that is
# told in plain words rather than as a crash.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The program's messages reach the terminal as they come (through descriptor 3), and a copy
# goes to the log; the shell's own note of a crash does not.
exec 3>&2
{ "$build/melnoka" "$@" 2> >(tee "$log" >&3); } 2>/dev/null || status=$?
wait "${!:-}" 2>/dev/null || true  # the copy is complete
if ((status != 0)) && grep -q -e 'could not connect to display' -e 'no Qt platform plugin could be initialized' "$log"; then
  no_display "${DISPLAY:-${WAYLAND_DISPLAY:-}}"
fi
exit "$status"
