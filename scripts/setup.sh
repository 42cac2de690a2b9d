#!/usr/bin/env bash
# Installs what Melnoka needs that is not on this machine yet, then configures and builds it. As
# root it installs with apt-get; otherwise it prints the line to run. With --run it installs and
# builds only what the programs need (no tests, no benchmarks), as scripts/run.sh asks.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}
run_only=false
[ "${1:-}" = --run ] && run_only=true

# Building and running (CUPS lets the program ask the print system how a print job went; the
# translation tools build the German and French texts, and Qt's own translations name the
# buttons of its standard dialogs in those languages).
packages=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core libcups2-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# Testing: the test and benchmark libraries, the virtual display and the tools the tests drive
# it with, the screen reader's bus, PDF and spreadsheet readers, the packaging tools and
# validators (a Debian package build, lintian, hardening-check), bash completion, a print
# system with a PDF printer and its commands (a queue stopped, a job cancelled), and the sources
# of the locales (the command-line tool is tested under German and French ones).
$run_only || packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth poppler-utils openbox xdotool
                        x11-utils libreoffice-calc-nogui dbus at-spi2-core python3-pyatspi
                        dpkg-dev lintian appstream desktop-file-utils man-db shared-mime-info
                        build-essential debhelper devscripts fakeroot bash-completion
                        cups cups-client printer-driver-cups-pdf locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Melnoka needs these packages; run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

# Optional bench tools: a SAT solver the rating benchmark sets the complete solver beside. The
# benchmark skips that comparison when it is missing, so failing to install it stops nothing.
if ! $run_only && ! command -v minisat >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y -qq --no-install-recommends minisat || echo "minisat could not be installed (optional)" >&2
  else
    echo "Optional, for the rating benchmark: sudo apt-get install -y minisat" >&2
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
testing=()
if $run_only; then
  # A build folder set up before keeps its tests (their tools are installed then).
  [ -f "$build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF -DMELNOKA_BENCH=OFF)
else
  testing=(-DBUILD_TESTING=ON -DMELNOKA_BENCH=ON)
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${testing[@]+"${testing[@]}"} >/dev/null
cmake --build "$build" -j "$jobs"
