#!/usr/bin/env bash
# The Debian package: a build of its own as a distribution configures one (installed under /usr,
# the programs in /usr/games), `cpack -G DEB`, its contents and Depends, and lintian on it,
# which must report no error and no warning.
#   package.sh <source folder> <scratch build folder>
# Says "skipped" and exits 77 where the Debian tools are missing.
set -u
src=$1
build=$2
fail() { echo "FAIL: $*"; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
jobs=$(nproc 2>/dev/null || echo 2)
((jobs > 6)) && jobs=6
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
      -DBUILD_TESTING=OFF -DMELNOKA_BENCH=OFF >"$build.log" 2>&1 || fail "configure: $(tail -20 "$build.log")"
cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || fail "build: $(tail -20 "$build.log")"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB) >>"$build.log" 2>&1 || fail "cpack: $(tail -20 "$build.log")"
deb=$(ls "$build"/melnoka_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package made"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
gui=no
grep -qx './usr/games/melnoka' <<<"$contents" && gui=yes
for f in ./usr/games/melnoka-cli ./usr/share/doc/melnoka/copyright ./usr/share/doc/melnoka/changelog.gz \
         ./usr/share/man/man1/melnoka-cli.1.gz; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libc6' <<<"$depends" || fail "Depends does not come from the shared libraries: $depends"
if [ $gui = yes ]; then
  for d in libqt6svg6 libqt6widgets6; do grep -qw "$d" <<<"$depends" || fail "Depends lacks $d: $depends"; done
fi

report=$(lintian --info "$deb" 2>&1 | grep -v 'running with root privileges')
echo "$report" | grep -E '^[IN]: ' | grep -v '^N: *$' | grep '^I:' || true
if echo "$report" | grep -qE '^[EW]: '; then
  echo "$report"
  fail "lintian reports errors or warnings"
fi
echo ok
