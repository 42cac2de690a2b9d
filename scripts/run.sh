#!/usr/bin/env bash
# Sets up, builds and starts Melnoka on its bundled default files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh"
if [ -x "$build/melnoka" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display here: start it inside a desktop session (or under xvfb-run to try it headless)." >&2
  fi
  exec "$build/melnoka" "$@"
fi
exec "$build/melnoka-cli" --help
