#!/usr/bin/env bash
# Installs what Melnoka needs to build and test that is not on this machine yet, then
# configures and builds it. As root it installs with apt-get; otherwise it prints the line to run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${MELNOKA_BUILD_DIR:-$here/build}

packages=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core xvfb xauth poppler-utils openbox xdotool x11-utils libreoffice-calc-nogui
          dpkg-dev lintian appstream desktop-file-utils man-db shared-mime-info
          libcups2-dev cups printer-driver-cups-pdf)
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

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"
