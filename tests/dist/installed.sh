#!/usr/bin/env bash
# What `cmake --install` puts in place, checked one subject at a time, by the validators a
# distribution uses where they are installed:
#   installed.sh <build folder> <source folder> tree|metainfo|desktop_entry|man_pages|mime|completion|hardening
# A check whose validator is missing says "skipped" and exits 77.
set -u
build=$1
src=$2
check=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "skipped: $*"; exit 77; }
need() { command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (scripts/setup.sh installs it)"; }

# Stripped, as a package installs it: the debugging sections name the source files by design.
cmake --install "$build" --strip --prefix "$work/usr" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
root=$work/usr
id=$(sed -n 's/^MELNOKA_APP_ID:STRING=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$id" ] && [ -n "$version" ] || fail "no application id or version in the build's cache"
gui=no
[ -x "$root/bin/melnoka" ] && gui=yes

case $check in
tree)
  files=(bin/melnoka-cli share/man/man1/melnoka-cli.1.gz share/doc/melnoka/copyright share/doc/melnoka/changelog.gz
         share/bash-completion/completions/melnoka-cli)
  if [ $gui = yes ]; then
    files+=(share/man/man6/melnoka.6.gz "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
            share/mime/packages/melnoka.xml share/icons/hicolor/scalable/apps/melnoka.svg share/melnoka/all.col
            share/melnoka/Melnoka.htm share/melnoka/de/Melnoka.htm share/melnoka/fr/Melnoka.htm
            share/melnoka/puzzles.fut share/melnoka/icons/melnoka.svg)
    for n in 16 32 48 64 128 256; do files+=("share/icons/hicolor/${n}x$n/apps/melnoka.png"); done
  fi
  for f in "${files[@]}"; do [ -s "$root/$f" ] || fail "not installed: $f"; done
  # Each picture is as large as the folder it is in says.
  for png in "$root"/share/icons/hicolor/*x*/apps/melnoka.png; do
    [ -e "$png" ] || continue
    n=$(basename "$(dirname "$(dirname "$png")")"); n=${n%x*}
    read -r w h <<<"$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')"
    [ "$w $h" = "$n $n" ] || fail "$png is ${w}x$h"
  done
  # No placeholder address and no path of the source or build folder in anything installed.
  grep -rlaE 'example\.(org|com|net)' "$root" && fail "a placeholder address is installed"
  grep -rlaF -e "$src" -e "$build" "$root" && fail "a path of the source or build folder is installed"
  # One version everywhere.
  [ "$("$root/bin/melnoka-cli" --version)" = "melnoka-cli $version" ] || fail "melnoka-cli --version"
  if [ $gui = yes ]; then
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/melnoka" --version)" = "melnoka $version" ] || fail "melnoka --version"
    grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$root/share/metainfo/$id.metainfo.xml" ||
      fail "the metainfo has no release $version"
  fi
  zcat "$root/share/doc/melnoka/changelog.gz" | head -1 | grep -q "^melnoka ($version) " || fail "changelog"
  # The licence text in the copyright file is the one of LICENSE.
  head -1 "$root/share/doc/melnoka/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
  diff <(sed -n '/^Permission/,$p' "$src/LICENSE") \
       <(sed -n '/^ Permission/,$p' "$root/share/doc/melnoka/copyright" | sed 's/^ //; s/^\.$//') >/dev/null ||
    fail "the licence text of the copyright file differs from LICENSE"
  ;;
metainfo)
  [ $gui = yes ] || skip "no desktop program in this build"
  need appstreamcli
  appstreamcli validate --no-net --strict "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch the installed desktop entry"
  ;;
desktop_entry)
  [ $gui = yes ] || skip "no desktop program in this build"
  need desktop-file-validate
  entry=$root/share/applications/$id.desktop
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx 'Exec=melnoka %f' "$entry" || fail "the entry does not hand over a file"
  grep -qx 'MimeType=application/x-melnoka-puzzles;' "$entry" || fail "the entry names no MIME type"
  ;;
man_pages)
  need man
  pages=("$root/share/man/man1/melnoka-cli.1.gz")
  [ $gui = yes ] && pages+=("$root/share/man/man6/melnoka.6.gz")
  for page in "${pages[@]}"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$work/page.txt")
    [ -z "$warnings" ] || fail "$page: $warnings"
    [ -s "$work/page.txt" ] || fail "$page renders empty"
  done
  # Every command and every option melnoka-cli describes in its help is in its man page.
  LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$root/share/man/man1/melnoka-cli.1.gz" 2>/dev/null | sed 's/‐/-/g' >"$work/cli.txt"
  for c in count show solve rate steps create sort export print; do
    grep -qE "^ +$c( |$)" "$work/cli.txt" || fail "the man page does not describe $c"
    for opt in $("$root/bin/melnoka-cli" "$c" --help | grep -oE -- '--[a-z-]+' | sort -u); do
      grep -qF -- "$opt" "$work/cli.txt" || fail "the man page does not describe $c $opt"
    done
  done
  ;;
mime)
  [ $gui = yes ] || skip "no desktop program in this build"
  need update-mime-database
  mkdir -p "$work/mime/packages"
  cp "$root/share/mime/packages/melnoka.xml" "$work/mime/packages/"
  out=$(XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>&1) || fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database: $out"
  grep -q ':application/x-melnoka-puzzles:\*\.fut$' "$work/mime/globs2" || fail "*.fut is not the puzzle type: $(cat "$work/mime/globs2")"
  [ -s "$work/mime/application/x-melnoka-puzzles.xml" ] || fail "no entry for the puzzle type"
  ;;
completion)
  need bash
  helpers=/usr/share/bash-completion/bash_completion
  [ -r "$helpers" ] || skip "bash-completion is not installed (scripts/setup.sh installs it)"
  mkdir -p "$work/files"
  for f in puzzles.fut print.pdf "my puzzles.fut"; do : >"$work/files/$f"; done
  # The command line up to the cursor | the completions expected, sorted, each followed by ";".
  # The words are split as bash splits them for completion: at blanks outside quotes and
  # backslashes, and around "=" and ":". (A quoted or escaped blank in the word being completed
  # is read by readline itself, which a script cannot stand in for.)
  while IFS='|' read -r line expected; do
    got=$(cd "$work/files" && bash -c '
      . "$1"; . "$2"; line=$3
      COMP_LINE=$line; COMP_POINT=${#line}; COMP_WORDS=(); word=""; quote=""; escaped=false
      for ((k = 0; k < ${#line}; k++)); do
        c=${line:k:1}
        if $escaped; then word+=$c; escaped=false
        elif [ -n "$quote" ]; then word+=$c; [ "$c" = "$quote" ] && quote=""
        elif [ "$c" = "\\" ]; then word+=$c; escaped=true
        elif [ "$c" = "\"" ] || [ "$c" = "'\''" ]; then word+=$c; quote=$c
        elif [ "$c" = " " ]; then [ -n "$word" ] && COMP_WORDS+=("$word"); word=""
        elif [ "$c" = "=" ] || [ "$c" = ":" ]; then
          [ -n "$word" ] && COMP_WORDS+=("$word"); COMP_WORDS+=("$c"); word=""
        else word+=$c
        fi
      done
      COMP_WORDS+=("$word"); COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
      _melnoka_cli
      printf "%s;" "${COMPREPLY[@]}" | tr ";" "\n" | sed "/^$/d" | sort | tr "\n" ";"' _ \
      "$helpers" "$root/share/bash-completion/completions/melnoka-cli" "$line")
    [ "$got" = "$expected" ] || fail "completing '$line': '$got', not '$expected'"
  done <<'CASES'
melnoka-cli s|show;solve;sort;steps;
melnoka-cli --v|--version;
melnoka-cli solve --|--help;--jobs;
melnoka-cli sort in.fut out.fut --b|--by;
melnoka-cli sort in.fut out.fut --by s|signs;size;
melnoka-cli sort in.fut out.fut --by=s|signs;size;
melnoka-cli sort in.fut out.fut --by d|difficulty;
melnoka-cli rate p.fut --|--help;--jobs;
melnoka-cli create --difficulty t|tough;
melnoka-cli print p.fut --per-page |1;15;2;24;4;6;
melnoka-cli print p.fut --paper l|letter;
melnoka-cli create --size |3;4;5;6;7;8;9;random;
melnoka-cli create --clues level:E|Easy;
melnoka-cli create --clues=level:V|VeryEasy;VeryHard;
melnoka-cli create --clues ex|exactly:;
melnoka-cli export p.fut 1 --text pr|print.pdf;
melnoka-cli export p.fut 1 --text=pr|print.pdf;
melnoka-cli count p|print.pdf;puzzles.fut;
melnoka-cli count my|my puzzles.fut;
melnoka-cli show -- -|
CASES
  ;;
hardening)
  # An optimised build hardens its programs by default: stack protector, FORTIFY, RELRO and
  # BIND_NOW (control flow protection needs a C library whose start files carry it).
  need hardening-check
  grep -qx 'MELNOKA_HARDENING:BOOL=ON' "$build/CMakeCache.txt" || skip "a build with MELNOKA_HARDENING=OFF"
  grep -qE '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo|MinSizeRel)$' "$build/CMakeCache.txt" ||
    skip "not an optimised build"
  programs=("$root/bin/melnoka-cli")
  [ $gui = yes ] && programs+=("$root/bin/melnoka" "$(find "$root" -name melnoka-cli-draw -type f)")
  out=$(hardening-check --nocfprotection "${programs[@]}") || fail "hardening-check: $out"
  ;;
*)
  fail "no check named $check"
  ;;
esac
echo ok
