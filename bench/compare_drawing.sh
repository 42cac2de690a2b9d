#!/bin/bash
# The drawing commands of two builds side by side: every print layout, puzzles and solutions,
# both papers, the current-puzzle page, the bitmap of every record of the shipped puzzles in
# every colour scheme, and the refusals. Standard output, standard error and exit status must be
# the same; bitmaps byte for byte; PDFs page for page as pdftoppm rasterises them at 40 dots an
# inch (and their first six pages at 150). The new build's PDFs must also come out byte for byte the same from a second
# run, apart from the creation date, with no QT_HASH_SEED set.
# Run by hand: bench/compare_drawing.sh OLD_BUILD NEW_BUILD [SOURCE_DIR]
set -u
old=$1/melnoka-cli new=$2/melnoka-cli
src=${3:-$(cd "$(dirname "$0")/.." && pwd)}
for tool in pdftoppm cmp; do command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 2; }; done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export MELNOKA_DATA_DIR=$src/data HOME=$tmp/home
mkdir -p "$HOME"
differences=0 compared=0
differ() { echo "DIFFERENT: $*"; differences=$((differences + 1)); }

cp "$src/data/puzzles.fut" "$tmp/p.fut"
cp "$src/bench/created_9x9.fut" "$tmp/nine.fut"
count=$("$old" count "$tmp/p.fut")
: >"$tmp/empty.fut"
printf '#1\r\nbroken\r\n4 3 1\r\n...\r\n' >"$tmp/cut.fut"
cat "$tmp/p.fut" "$tmp/cut.fut" >"$tmp/tail_cut.fut"

# run NAME ARGS...: both programs on the same arguments, each writing into a folder of its own
# (OUT in the arguments stands for that folder); their outputs and written files are compared.
run() {
  local name=$1; shift
  local side prog
  for side in old new; do
    prog=$old; [ $side = new ] && prog=$new
    mkdir -p "$tmp/$side"
    rm -f "$tmp/$side"/*
    local args=("${@//OUT/$tmp/$side}")
    env -u QT_HASH_SEED "$prog" "${args[@]}" >"$tmp/$side.out" 2>"$tmp/$side.err" </dev/null
    echo $? >"$tmp/$side.status"
    sed -i "s#$tmp/$side#OUT#g" "$tmp/$side.out" "$tmp/$side.err"
  done
  compared=$((compared + 1))
  mkdir -p "$tmp/again"
  local again=("${@//OUT/$tmp/again}" --force)
  for part in out err status; do
    cmp -s "$tmp/old.$part" "$tmp/new.$part" || differ "$name: standard $part: $(diff "$tmp/old.$part" "$tmp/new.$part" | head -5)"
  done
  local f base
  for f in "$tmp/old"/*; do
    [ -e "$f" ] || continue
    base=$(basename "$f")
    [ -e "$tmp/new/$base" ] || { differ "$name: $base only in the old build's output"; continue; }
    case $base in
      *.pdf)
        for dpi in 40 150; do
          local last=()
          [ $dpi = 150 ] && last=(-l 6)  # the first pages only: they are large at this density
          pdftoppm -r $dpi "${last[@]}" "$f" "$tmp/old-page" && pdftoppm -r $dpi "${last[@]}" "$tmp/new/$base" "$tmp/new-page"
          for page in "$tmp"/old-page*; do
            cmp -s "$page" "${page/old-page/new-page}" ||
              differ "$name: $base: $(basename "$page") rasterises differently at $dpi dpi"
          done
          [ "$(ls "$tmp"/old-page* | wc -l)" = "$(ls "$tmp"/new-page* | wc -l)" ] || differ "$name: $base: page count"
          rm -f "$tmp"/old-page* "$tmp"/new-page*
        done
        # The same pages once more: the same bytes, but for the date.
        env -u QT_HASH_SEED "$new" "${again[@]}" >/dev/null 2>&1 </dev/null
        cmp -s <(sed 's/CreationDate ([^)]*)//' "$tmp/again/$base") <(sed 's/CreationDate ([^)]*)//' "$tmp/new/$base") ||
          differ "$name: $base: a second run of the new build writes other bytes"
        ;;
      *) cmp -s "$f" "$tmp/new/$base" || differ "$name: $base differs" ;;
    esac
  done
  for f in "$tmp/new"/*; do
    [ -e "$f" ] && [ ! -e "$tmp/old/$(basename "$f")" ] && differ "$name: $(basename "$f") only in the new build's output"
  done
}

# Printed pages: every layout, puzzles and solutions, both papers, every size of grid.
for per in 1 2 4 6 15 24; do
  run "print $per a page" print "$tmp/p.fut" --pdf OUT/a.pdf --per-page $per
  run "print $per a page, solutions, letter" print "$tmp/p.fut" --pdf OUT/a.pdf --per-page $per --solutions --paper letter
done
run "print 9 x 9, 24 a page" print "$tmp/nine.fut" --pdf OUT/a.pdf --per-page 24 --from 3 --to 200
for n in 1 17 60 126; do
  run "print --current $n" print "$tmp/p.fut" $n --current --pdf OUT/a.pdf
done
run "print --current letter" print "$tmp/p.fut" 5 --current --pdf OUT/a.pdf --paper letter

# Refusals and failures.
run "print help" print --help
run "print no arguments" print
run "print bad per-page" print "$tmp/p.fut" --pdf OUT/a.pdf --per-page 3
run "print range beyond" print "$tmp/p.fut" --pdf OUT/a.pdf --from 5 --to $((count + 1))
run "print range reversed" print "$tmp/p.fut" --pdf OUT/a.pdf --from 5 --to 4
run "print current beyond" print "$tmp/p.fut" $((count + 1)) --current --pdf OUT/a.pdf
run "print empty file" print "$tmp/empty.fut" --pdf OUT/a.pdf
run "print missing file" print "$tmp/none.fut" --pdf OUT/a.pdf
run "print standard input" print - --pdf OUT/a.pdf
run "print own input" print "$tmp/p.fut" --pdf "$tmp/p.fut" --force
run "print cut record" print "$tmp/tail_cut.fut" --pdf OUT/a.pdf --from 120
run "print existing" print "$tmp/p.fut" --pdf "$src/data/puzzles.fut"
run "print into a missing folder" print "$tmp/p.fut" --pdf OUT/no/a.pdf

# Bitmaps: every record in the default scheme, some in every scheme.
for n in $(seq 1 "$count"); do
  run "export $n --bmp" export "$tmp/p.fut" $n --bmp OUT/b.bmp
done
for scheme in $(grep '\.col$' "$src/data/all.col" | tr -d '\r'); do
  for n in 1 40 126; do
    run "export $n --bmp --scheme $scheme" export "$tmp/p.fut" $n --bmp OUT/b.bmp --scheme "$scheme"
  done
done
run "export unknown scheme" export "$tmp/p.fut" 1 --bmp OUT/b.bmp --scheme nosuch
run "export beyond" export "$tmp/p.fut" $((count + 1)) --bmp OUT/b.bmp
run "export cut" export "$tmp/cut.fut" 1 --bmp OUT/b.bmp
run "export existing" export "$tmp/p.fut" 1 --bmp "$src/data/puzzles.fut"
run "export to standard output" export "$tmp/p.fut" 1 --bmp -
run "export help" export --help

echo "$compared command lines compared, $differences differences"
[ $differences = 0 ]
