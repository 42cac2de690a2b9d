#!/usr/bin/env bash
# Sets up, builds and starts Melnoka on its bundled default files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh"
if [ -x "$build/melnoka" ]; then
  exec "$build/melnoka" "$@"
fi
exec "$build/melnoka-cli" --help
