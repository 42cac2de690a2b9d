#!/usr/bin/env bash
# The Debian package, built from debian/ as a distribution builds it (dpkg-buildpackage -b), twice,
# from copies of the sources in two folders of different names, at the same time: the two
# builds give the same .deb byte for byte. Then the package's contents and Depends, lintian
# (no error, no warning), hardening-check on every program, and the autopkgtest of
# debian/tests run on the unpacked package.
#   package.sh <source folder> <scratch folder>
# Says "skipped" and exits 77 where the Debian tools are missing. MELNOKA_PACKAGE_JOBS: the jobs of
# each build (default: half the cores).
set -u
src=$1
scratch=$2
fail() { echo "FAIL: $*"; exit 1; }
# The source package's version is the project's, and its licence text the one of LICENSE.
version=$(sed -n '1s/^melnoka (\([^)]*\)) .*/\1/p' "$src/debian/changelog")
upstream=$(sed -n 's/^project(Melnoka VERSION \([0-9.]*\) .*/\1/p' "$src/CMakeLists.txt")
[ "${version%-*}" = "$upstream" ] || fail "debian/changelog is at '$version', the project at $upstream"
diff <(sed -n '/^Permission/,$p' "$src/LICENSE") \
     <(sed -n '/^ Permission/,$p' "$src/debian/copyright" | sed 's/^ //; s/^\.$//') >/dev/null ||
  fail "the licence text of debian/copyright differs from LICENSE"

for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian hardening-check; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
dpkg-checkbuilddeps "$src/debian/control" 2>/dev/null ||
  { echo "skipped: the build dependencies of debian/control are not installed (scripts/setup.sh installs them)"; exit 77; }

rm -rf "$scratch"
mkdir -p "$scratch"
# The sources as the checkout holds them, without build folders.
copy() {
  mkdir -p "$1"
  if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$src" && git ls-files -co --exclude-standard -z | tar --null -cf - -T -) | tar -xf - -C "$1"
  else
    (cd "$src" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$1"
  fi
}
# Half the cores for each of the two builds, unless MELNOKA_PACKAGE_JOBS says how many.
jobs=${MELNOKA_PACKAGE_JOBS:-$(( ($(nproc 2>/dev/null || echo 2) + 1) / 2 ))}
pids=()
for where in one another-and-longer; do
  copy "$scratch/$where/melnoka-$upstream"
  (cd "$scratch/$where/melnoka-$upstream" &&
     DEB_BUILD_OPTIONS="parallel=$jobs nocheck" dpkg-buildpackage -us -uc -b >"$scratch/$where.log" 2>&1) &
  pids+=($!)
done
for k in 0 1; do wait "${pids[k]}" || fail "dpkg-buildpackage: $(tail -20 "$scratch/$( ((k)) && echo another-and-longer || echo one).log")"; done

deb=$scratch/one/melnoka_${version}_$(dpkg --print-architecture).deb
[ -s "$deb" ] || fail "no package made: $(ls "$scratch/one")"
for made in "$scratch"/one/*.deb; do
  other=$scratch/another-and-longer/$(basename "$made")
  if ! cmp -s "$made" "$other"; then
    if command -v diffoscope >/dev/null 2>&1; then
      diffoscope "$made" "$other" | head -60
    else
      mkdir -p "$scratch/x1" "$scratch/x2"
      dpkg-deb -R "$made" "$scratch/x1" && dpkg-deb -R "$other" "$scratch/x2"
      diff -r "$scratch/x1" "$scratch/x2" | head -20
    fi
    fail "two builds in different folders made different $(basename "$made")"
  fi
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/games/melnoka ./usr/games/melnoka-cli ./usr/libexec/melnoka/melnoka-cli-draw \
         ./usr/share/doc/melnoka/copyright ./usr/share/doc/melnoka/changelog.Debian.gz \
         ./usr/share/man/man1/melnoka-cli.1.gz ./usr/share/man/man6/melnoka.6.gz ./usr/share/melnoka/puzzles.fut; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libc6 libqt6svg6 libqt6widgets6; do grep -qw "$d" <<<"$depends" || fail "Depends lacks $d: $depends"; done

report=$(lintian --info "$scratch/one/melnoka_${version}_$(dpkg --print-architecture).changes" 2>&1 |
         grep -v 'running with root privileges')
if echo "$report" | grep -qE '^[EW]: '; then
  echo "$report"
  fail "lintian reports errors or warnings"
fi

root=$scratch/unpacked
dpkg-deb -x "$deb" "$root"
# Control flow protection needs a C library whose start files carry it, which is not every
# system's; every other protection is required.
checked=$(hardening-check --nocfprotection "$root"/usr/games/* "$root"/usr/libexec/melnoka/*) ||
  fail "hardening-check: $checked"

MELNOKA_ROOT=$root AUTOPKGTEST_TMP=$scratch sh "$src/debian/tests/shipped-puzzles" >"$scratch/autopkgtest.log" 2>&1 ||
  fail "the autopkgtest: $(cat "$scratch/autopkgtest.log")"
rm -rf "$scratch"
echo ok
