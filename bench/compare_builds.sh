#!/bin/bash
# Runs the same melnoka-cli command lines on two builds and compares everything each writes:
# standard output, standard error, the exit status and every file the command leaves behind,
# byte for byte. PDFs are compared by their pixels (pdftoppm, poppler-utils); their bytes, with
# the creation dates blanked, are compared as well and reported apart, as information.
#
#   bench/compare_builds.sh OLD_BUILD NEW_BUILD
#
# Each build folder holds melnoka-cli and, when built with Qt, melnoka-cli-draw. The inputs are
# made in a scratch folder: puzzles of every size 3..9 from OLD_BUILD's own create (fixed seeds),
# the same with LF line ends, a file of odd records (legacy info lines, short rows, "?" and "V",
# foreign characters, #0 headers, notes between records, partial solutions, missing solution
# halves, quoted titles, records cut short, very long lines) and created records altered by awk
# in the same ways. Then count, show, solve, steps, create, sort, export and print run on them,
# with their options and their refusals. One line is printed for each group of comparisons; for a
# difference, the command line and the first differing lines or bytes. Exit 0 when everything is
# the same, 1 otherwise, 2 when it cannot run.
#
# What cannot repeat is compared so that a real difference still shows: the automatic titles of
# create carry the date and time, which are blanked in both builds' outputs; a create without a
# seed is compared by the shape of its records (headers, titles, line lengths), a random order of
# numbers without a seed by the records it holds, whatever their order. QT_HASH_SEED=0 is set, as Qt
# otherwise orders a PDF's fonts at random; HOME and XDG_DATA_HOME point into the scratch
# folder, so each build finds the colour schemes it ships with. COMPARE_JOBS (default 6) commands
# run at a time; COMPARE_KEEP=1 keeps the scratch folder and names it.
set -u
if [ $# -ne 2 ] || [ ! -x "$1/melnoka-cli" ] || [ ! -x "$2/melnoka-cli" ]; then
  echo "usage: bench/compare_builds.sh OLD_BUILD NEW_BUILD (folders holding melnoka-cli)" >&2
  exit 2
fi
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
jobs=${COMPARE_JOBS:-6}
tmp=$(mktemp -d)
if [ "${COMPARE_KEEP:-0}" = 1 ]; then
  trap 'echo "scratch folder kept: $tmp"' EXIT
else
  trap 'rm -rf "$tmp"' EXIT
fi
started=$EPOCHREALTIME
in=$tmp/in
mkdir -p "$in" "$tmp/case" "$tmp/home"
drawing=0
# What OLD_BUILD draws, NEW_BUILD must draw too.
[ -x "$old/melnoka-cli-draw" ] && drawing=1
if [ $drawing = 1 ] && ! command -v pdftoppm >/dev/null; then
  echo "pdftoppm (poppler-utils) is needed to compare the PDFs" >&2
  exit 2
fi
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data QT_HASH_SEED=0 LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY

# ---------------------------------------------------------------------------------------------
# The inputs.

# The automatic titles carry the date and time of the run: one fixed date keeps the inputs the
# same from run to run.
undate() { sed -E 's/[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}/01-02-2026 03:04:05/'; }
made() {  # NAME ARGS...: NAME.fut made by OLD_BUILD's create, and NAME-lf.fut
  local name=$1
  shift
  "$old/melnoka-cli" create --out "$in/$name.raw" "$@" >/dev/null || { echo "create $* failed" >&2; exit 2; }
  undate <"$in/$name.raw" >"$in/$name.fut"
  rm "$in/$name.raw"
  tr -d '\r' <"$in/$name.fut" >"$in/$name-lf.fut"
}
for n in 3 4 5 6 7 8 9; do made "s$n" --size "$n" --count 1200 --seed "$n" --jobs "$jobs"; done
made mixed --size random --clues random --count 2000 --seed 11 --jobs "$jobs"

crlf() { printf '%s\r\n' "$@"; }
example() {  # HEADER TITLE [INFO]: the 3 x 3 example
  crlf "$1" "$2" "${3:-3 2 1}" '.<...|1<2.3' '.....|.....' '..3..|2.3.1' '....^|....^' '.....|3.1.2'
}
sized() {  # N HEADER TITLE: the top left 1 given, "<" right of it, "v" and "^" below; a cyclic solution
  awk -v N="$1" -v h="$2" -v t="$3" 'BEGIN {
    L = 2 * N - 1; printf "%s\r\n%s\r\n%d 3 1\r\n", h, t, N
    for (r = 1; r <= L; r++) {
      p = ""; s = ""
      for (c = 1; c <= L; c++) {
        pc = "."; sc = "."
        if (r % 2 == 1 && c % 2 == 1) sc = (int(r / 2) + int(c / 2)) % N + 1
        if (r == 1 && c == 1) pc = "1"
        if (r == 1 && c == 2) pc = sc = "<"
        if (r == 2 && (c == 1 || c == 3)) pc = sc = (c == 1 ? "v" : "^")
        p = p pc; s = s sc
      }
      printf "%s|%s\r\n", p, s
    }
  }'
}
legacy() {  # INFO: a 5 x 5 record under that info line, a 2 in the middle
  crlf '#1' "Info [$1]" "$1"
  for r in 1 2 3 4 5 6 7 8 9; do
    if [ $r = 5 ]; then crlf '....2....|.........'; else crlf '.........|.........'; fi
  done
}
{
  crlf 'a note before the first record' ''
  example '#1' 'Example'
  for info in '5 10 3' '5 10' ' 12 ' '12' '5 18 12 x' '5  10 3' '1 2 3' '0 2 1' 'x 2 1' '# 2 1' '10 2 1' '5 3 1 2'; do
    legacy "$info"
  done
  example '#5' 'A'
  example '#0' 'B'
  example '#x' 'C'
  example '#-2' 'D'
  example '#' 'bare header'
  example '#99999999999999999999' '  Easy one, second part'
  example '#2' '"Quoted, with comma" rest'
  example '#3' '#not a header'
  example '#4' '"unclosed'
  example '#6' ''
  example '#8' '   '
  crlf 'notes between records' '' '  indented, with a comma' '|.....|'
  crlf '#1' 'T' '3 1 0' '?<x..|?<2.V' '....V|....?' '..0' '' '. ...'
  crlf '#9' 'All signs' '3 12 0' '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<3>1' '^.v.^|^.v.^' '.>.<.|3>1<2'
  crlf '#10' 'Nothing' '3 0 0' '.....|.....' '.....|.....' '.....|.....' '.....|.....' '.....|.....'
  crlf '#11' 'Two ones' '3 0 2' '1...1|.....' '.....|.....' '.....|.....' '.....|.....' '.....|.....'
  crlf '#12' 'Filled' '3 0 9' '1.2.3|.....' '.....|.....' '2.3.1|.....' '.....|.....' '3.1.2|.....'
  crlf '#13' 'Wrong solution' '3 12 0' '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<3>1' '^.v.^|^.v.^' '.>.<.|3>2<1'
  crlf '#14' 'No solution stored' '3 12 0' '.<.<.' '^.^.v' '.<.>.' '^.v.^' '.>.<.'
  crlf '#15' 'Partial solution' '3 12 0' '.<.<.|1<2<3' '^.^.v|^.^.v' '.<.>.|2<.>.' '^.v.^|' '.>.<.|?>?<?'
  crlf '#16' 'Some halves missing' '3 12 0' '.<.<.|1<2<3' '^.^.v' '.<.>.|2<3>1' '^.v.^' '.>.<.|3>1<2'
  crlf '#17' 'Short rows' '4 2 1' '.<.' '' '..3' '.' '.......|.......' '^' '.....v.|'
  crlf '#18' 'Long rows' '3 2 1' '.<.......|1<2.3.....' '.....|.....|.....' '..3..|2.3.1xyz' '....^|....^' '.....|3.1.2'
  crlf '#19' 'Upper V' '3 2 0' '.....|1.2.3' 'V...V|V...V' '.....|2.3.1' '..V..|..V..' '.....|3.1.2'
  crlf '#20' 'Foreign' '3 2 1' '.<.é.|1<2.3' 'a.b.c|.....' '..9..|2.3.1' "	...^|....^" '.....|3.1.2'
  printf '#21\r\nCaf\xc3\xa9 \xe2\x82\xac1, \xe9t\xe9\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n'
  printf '#22\r\nlone\rCR\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n'
  printf '#23\nmixed line ends\r\n3 2 1\n.<...|1<2.3\r\n.....|.....\n..3..|2.3.1\r\n....^|....^\n.....|3.1.2\r\n'
  crlf '#24 trailing words' 'T  ' '3 2 1  ' '.<...|1<2.3 ' '.....|.....' '..3..|2.3.1' '....^|....^' '.....|3.1.2'
  for n in 3 4 5 6 7 8 9; do sized "$n" "#$((30 + n))" "Sized $n"; done
  crlf '#40' 'Cut by a header' '3 2 1' '.<...|1<2.3'
  example '#41' 'After the cut'
  crlf '#42' '#43 a title that is a header' '3 12 0' '.<.<.|1<2<3'
  crlf '#44' 'Too few rows' '9 0 0' '.................|.................'
  example '#45' 'Last whole'
  printf '#46\r\nCut at the end\r\n3 2 1\r\n.<...|1<2.3\r\n.....|....'
} >"$in/odd.fut"
tr -d '\r' <"$in/odd.fut" >"$in/odd-lf.fut"
# Lines longer than the reader's buffer, a title longer than a line may be, and one whose long
# part follows a comma.
{
  head -c 300000 /dev/zero | tr '\0' 'x'
  crlf ''
  example '#1' "$(head -c 200000 /dev/zero | tr '\0' 'a')"
  example '#2' 'after'
  example '#3' "$(head -c 1100000 /dev/zero | tr '\0' 'b')"
  example '#4' "Short,$(head -c 1100000 /dev/zero | tr '\0' 'c')"
  example '#5' 'last'
} >"$in/long.fut"

# Created records altered in the ways of the odd ones, record by record.
awk '
  /^#/ { k++; line = 0 }
  { line++ }
  line == 1 {
    if (k % 17 == 0) printf "note before record %d\r\n\r\n", k
    if (k % 13 == 0) $0 = "#0\r"
    else if (k % 59 == 0) $0 = "#99999999999" k "\r"
  }
  line == 2 {
    if (k % 29 == 0) $0 = "\"Quoted, " k "\" rest\r"
    else if (k % 47 == 0) $0 = "  " k ", second part\r"
  }
  line == 3 {
    size = $1
    if (k % 41 == 0) $0 = " " $2 " \r"
    else if (k % 43 == 0) $0 = $1 " " $2 "\r"
  }
  line > 3 {
    bar = index($0, "|")
    if (k % 11 == 0) $0 = substr($0, 1, bar - 1) "\r"
    else if (k % 31 == 0) $0 = substr($0, 1, int(bar / 2)) "\r"
    else if (k % 19 == 0 && line % 2 == 0) { s = substr($0, bar + 1); gsub(/[1-9]/, "?", s); $0 = substr($0, 1, bar) s }
    else if (k % 67 == 0 && line > size + 2) $0 = substr($0, 1, bar) substr("................", 1, bar - 1) "\r"
    if (k % 23 == 0) gsub(/v/, "V")
    if (k % 37 == 0 && line % 2 == 0) sub(/\./, "?")
    if (k % 53 == 0 && line == 4) sub(/\./, "x")
  }
  k % 61 == 0 { sub(/\r$/, "") }
  { print }' ORS='\n' "$in/mixed.fut" >"$in/mangled.fut"
tr -d '\r' <"$in/mangled.fut" >"$in/mangled-lf.fut"
# For the sort: the mixed records under shuffled headers and titles whose keys repeat and differ
# only in the case of their letters.
awk '
  BEGIN { split("apple Apple APPLE banana Banana cherry Cherry date", w, " ") }
  /^#/ { i++; printf "#%d\r\n", (i * 48271) % 100003; getline; printf "%s %03d\r\n", w[i % 8 + 1], (i * 7919) % 97; next }
  { print }' "$in/mixed.fut" >"$in/sortable.fut"
tr -d '\r' <"$in/sortable.fut" >"$in/sortable-lf.fut"
head -c 5000 "$in/sortable.fut" >"$in/cut.fut"
: >"$in/empty.fut"
printf 'no puzzles here\r\n' >"$in/notes.fut"
mkdir "$in/folder"
# For print: the first 48 mixed records, and 1,000 of 9 x 9.
awk '/^#/ { k++ } k <= 48' "$in/mixed.fut" >"$in/p48.fut"
awk '/^#/ { k++ } k <= 1000' "$in/s9.fut" >"$in/p1000.fut"
sizes="3 4 5 6 7 8 9"
records() { grep -ac '^#' "$in/$1"; }

# ---------------------------------------------------------------------------------------------
# The cases. Each is a bash snippet run in a folder of its own, where the inputs are in/; $CLI
# is the build's melnoka-cli. step CLI-ARGS... runs one command with a line before it on both
# outputs and its exit status after it, so that a case may run many.

ncase=0
: >"$tmp/cases"
add() {  # GROUP MODE SNIPPET: MODE is exact, dated (times blanked), shape or shuffled
  ncase=$((ncase + 1))
  printf '%s\n' "$3" >"$tmp/case/$ncase"
  printf '%s %s %s\n' "$ncase" "$1" "$2" >>"$tmp/cases"
}
cat >"$tmp/prelude" <<'EOF'
step() {
  printf '### %s\n' "$*"
  printf '### %s\n' "$*" >&2
  "$CLI" "$@"
  printf '### exit %d\n' $?
}
EOF

inputs="odd.fut odd-lf.fut mangled.fut mangled-lf.fut mixed.fut mixed-lf.fut sortable.fut long.fut"
for n in $sizes; do inputs="$inputs s$n.fut s$n-lf.fut"; done

# General: help, version, unknown commands and options.
add general exact 'step; step --help; step -h; step help; step --version'
add general exact 'step frobnicate; step --bogus; step --bogus=1; step -x; step "" count'
for c in count show solve steps create sort export print; do
  add general exact "step $c --help; step $c -h; step $c --bogus; step $c; step $c in/odd.fut -- --help"
done
add general exact 'step count in/s3.fut >/dev/full; step show in/s3.fut 1 >/dev/full; step solve in/s3.fut >/dev/full
step steps in/s3.fut 1 >/dev/full; step --help >/dev/full; step export in/s3.fut 1 --text - >/dev/full'

# count: every input, standard input, a pipe, and what is no puzzle file.
for f in $inputs empty.fut notes.fut cut.fut; do add count exact "step count in/$f"; done
add count exact 'step count - <in/mixed.fut; cat in/odd.fut | step count -; step count <(cat in/mangled.fut)
step count in/none.fut; step count in/folder; step count /dev/null; step count - </dev/null; step count a b
step count -- in/s5.fut; step count in/s5.fut --; step count -- -'

# show: every position of the odd files, many of the others, position 0, past the end.
for f in $inputs; do
  n=$(records "$f")
  if [[ $f == odd* || $f == long.fut ]]; then
    positions=$(seq 1 $((n + 2)))
  elif [[ $f == mangled* || $f == mixed* ]]; then
    positions=$(seq 1 $((n + 1)))
  else
    positions="$(seq 1 4 "$n") $((n - 1)) $n $((n + 1))"
  fi
  positions="0 $positions 2147483647 2147483648 99999999999 x 1.5 +1 -1"
  add show exact "for n in $(echo $positions); do step show in/$f \$n; done"
done
add show exact 'step show - 3 <in/odd.fut; cat in/s4.fut | step show - 1000; step show <(cat in/odd.fut) 5
step show in/none.fut 1; step show in/folder 1; step show /dev/null 1; step show in/s3.fut; step show in/s3.fut 1 2
step show in/s3.fut 002; step show -- in/s3.fut 2; step show "" 1'

# solve: whole files on one thread and on several, ranges, past the end, standard input.
for f in $inputs empty.fut notes.fut cut.fut; do
  add solve exact "step solve in/$f --jobs 1; step solve in/$f -j 5; step solve in/$f --jobs=16"
done
for f in odd.fut mangled.fut mixed-lf.fut s9.fut s3-lf.fut; do
  add solve exact "step solve in/$f 1; step solve in/$f 1-10 --jobs 1; step solve in/$f 5-5 -j4
step solve in/$f 100-2000 --jobs 3; step solve in/$f 2000-2010; step solve in/$f 5-2147483647 -j 6
step solve in/$f 2147483647; step solve in/$f 3-2; step solve in/$f 0; step solve in/$f 1-; step solve in/$f x"
done
add solve exact 'step solve - <in/odd.fut; cat in/mangled.fut | step solve - 3-400 --jobs 2
step solve <(cat in/s6.fut) --jobs 4; step solve in/none.fut; step solve in/folder; step solve /dev/null
step solve in/s3.fut --jobs; step solve in/s3.fut --jobs 0; step solve in/s3.fut --jobs 1025
step solve in/s3.fut --jobs x; step solve in/s3.fut 1 2; step solve in/s3.fut --frobs 2'

# steps: 1,000 records of every size, and the odd ones.
for f in odd.fut odd-lf.fut mangled.fut; do
  n=$(records "$f")
  [[ $f == mangled.fut ]] && list=$(seq 1 13 "$n") || list=$(seq 1 "$n")
  add steps exact "for n in $(echo $list); do step steps in/$f \$n; done"
done
for n in $sizes; do
  add steps exact "for n in \$(seq 1 9 1200); do step steps in/s$n.fut \$n; done"
done
add steps exact 'step steps - 9 <in/odd.fut; step steps <(cat in/odd.fut) 31; step steps in/odd.fut 0
step steps in/odd.fut 999; step steps in/odd.fut; step steps in/odd.fut 1 2; step steps in/odd.fut x
step steps in/none.fut 1; step steps in/folder 1; step steps /dev/null 1'

# sort: every key and order, with and without renumbering, on CR LF and LF files.
for f in sortable.fut sortable-lf.fut mixed.fut s5-lf.fut; do
  for by in header signs number size; do
    add sort exact "for o in asc desc; do for r in '' '--renumber 0' '--renumber 1' '--renumber 777'; do
step sort in/$f out-\$o\${r// /}.fut --by $by --order \$o \$r; done; done
step sort in/$f out-default.fut --by $by
for s in 1 2 18446744073709551615; do for r in '' '--renumber 40'; do
step sort in/$f out-r\$s\${r// /}.fut --by $by --order random --seed \$s \$r; done; done"
    # Without a seed only the random order of numbers changes from run to run.
    mode=exact
    [ $by = number ] && mode=shuffled
    add sort $mode "step sort in/$f any.fut --by $by --order random; step sort in/$f any5.fut --by $by --order random --renumber 5"
  done
done
for f in odd.fut mangled.fut cut.fut empty.fut notes.fut long.fut; do
  add sort exact "step sort in/$f out.fut --by header; step sort in/$f out2.fut --by number --order random --seed 3"
done
add sort exact 'cp in/s3.fut keep.fut; step sort in/s4.fut keep.fut --by size; step sort in/s4.fut keep.fut --by size -f
cp in/s3.fut same.fut; step sort same.fut ./same.fut --by size --force; ln -s same.fut link.fut; step sort same.fut link.fut --by size -f
step sort <(cat in/s3.fut) p.fut --by size; step sort - p.fut --by size <in/s3.fut; step sort in/folder p.fut --by size
step sort /dev/null p.fut --by size; step sort in/none.fut p.fut --by size; step sort in/s3.fut p.fut
step sort in/s3.fut --by size; step sort in/s3.fut p.fut --by name; step sort in/s3.fut p.fut --by size --order up
step sort in/s3.fut p.fut --by size --renumber x; step sort in/s3.fut p.fut --by size --renumber +5
step sort in/s3.fut p.fut --by size --seed -1; step sort in/s3.fut p.fut --by size --seed 18446744073709551616
step sort in/s3.fut p.fut --by size --force=yes; step sort in/s3.fut missing/p.fut --by size
mkdir locked; chmod 555 locked; step sort in/s3.fut locked/p.fut --by size; chmod 755 locked'

# create: fixed seeds, every size and random, the clue options, counts, jobs, titles.
for size in $sizes random; do
  add create exact "for j in 1 5; do step create --out a\$j.fut --size $size --count 40 --seed 5 --jobs \$j --title T; done
step create --out b.fut --size $size --count 1 --seed 0 --title 'One, with comma'; step create --out=c.fut --size=$size --count=7 --seed=18446744073709551615 -j 2 --title=C"
  add create dated "step create --out d.fut --size $size --count 25 --seed 9 -j 3; step create --out d.fut --size $size --count 5 --seed 10 -j 1
step create --out e.fut --size $size --count 3 --seed 12 --title ''"
done
clues="none fixed:1 fixed:3 exactly:0 exactly:4 exactly:6 upto:3 upto:8 upto:40 level:VeryEasy level:Easy level:Hard level:VeryHard random"
add create dated "for c in $clues; do for s in 3 5; do step create --out \$c-\$s.fut --size \$s --clues \$c --count 6 --seed 2 -j 2; done; done"
add create dated "for c in $clues; do for s in 7 9 random; do step create --out \$c-\$s.fut --size \$s --clues \$c --count 4 --seed 3 -j 4; done; done"
add create exact 'cp in/odd.fut app.fut; chmod 644 app.fut; step create --out app.fut --size 4 --count 3 --seed 1 --title After
cp in/mixed-lf.fut lf.fut; chmod 644 lf.fut; step create --out lf.fut --size 3 --count 2 --seed 1 --title "LF file"
printf "#1\r\nOld\r\n3 0 0\r\n.....|.....\r\n#2 unfinished" >part.fut; step create --out part.fut --size 3 --count 2 --seed 4 --title P
step create --out z.fut --size 03 --count 02 --seed 0018446744073709551615 --title Z
step create --out "name with blanks.fut" --size 6 --count 3 --seed 8 --jobs 1024 --title "$(printf "Caf\303\251")"'
add create shape 'step create --out u.fut --size 5 --clues level:Easy --count 20; step create --out u.fut --size 8 --clues level:Hard --count 5 -j 1'
add create exact 'step create --size 6 --clues none --out r.fut; step create --size 5 --clues exactly:7 --out r.fut
step create --size 9 --clues upto:5 --out r.fut; step create --size random --clues exactly:4 --out r.fut
step create --size 4 --clues fixed:5 --out r.fut; step create --size random --clues fixed:0 --out r.fut
step create --size 4 --count 0 --out r.fut; step create --size 10 --out r.fut; step create --size 2 --out r.fut
step create --clues level:Medium --out r.fut; step create --size 4 --title a,\"b --out r.fut; step create --size 4
step create --out r.fut --count 1.5; step create --out r.fut --count 1e1; step create --out r.fut --count 99999999999
step create --out r.fut --seed 18446744073709551616; step create --out r.fut --jobs +2; step create --out r.fut --jobs 0
step create --out r.fut --size 4 --clues exactly:+5; step create --out r.fut --clues; step create -fx --out r.fut
step create --out r.fut extra; step create --out in/folder --size 3 --seed 1; step create --out /dev/null --size 3 --seed 1
step create --out missing/w.fut --size 4 --count 3 --seed 1; mkfifo fifo; step create --out fifo --size 3 --seed 1'

# The three exports, with and without a colour scheme.
for f in odd.fut mangled.fut mixed.fut $(for n in $sizes; do echo "s$n.fut s$n-lf.fut"; done); do
  n=$(records "$f")
  [[ $f == odd.fut ]] && list=$(seq 1 "$n") || list="$(seq 1 61 "$n") $n"
  add export exact "for n in $(echo $list); do step export in/$f \$n --text t\$n.txt; step export in/$f \$n --xls x\$n.xls; done
step export in/$f 1 --text -; step export in/$f $((n + 1)) --text t-past.txt"
done
if [ $drawing = 1 ]; then
  schemes="default ocean forest soft lavender night slate contrast midnight"
  for n in $sizes; do
    add export exact "step export in/s$n.fut 1 --bmp a.bmp; for s in $schemes; do step export in/s$n.fut 7 --bmp \$s.bmp --scheme \$s; done"
  done
  add export exact "for n in 1 2 4 5 8 13 14 21 31 32 33 38 39 40 41 45; do step export in/odd.fut \$n --bmp o\$n.bmp; done
for n in 1 11 19 23 29 31 37 53; do step export in/mangled.fut \$n --bmp m\$n.bmp --scheme night; done
step export in/s4.fut 1 --bmp no.bmp --scheme nosuch; step export - 2 --bmp in.bmp <in/s5.fut; step export in/odd.fut 1 --bmp -"
fi
add export exact 'step export - 2 --text a.txt <in/odd.fut; cat in/s5.fut | step export - 9 --xls a.xls; step export <(cat in/s7.fut) 3 --text b.txt
step export in/none.fut 1 --text n.txt; step export in/folder 1 --text f.txt; step export /dev/null 1 --text d.txt
echo old >e.txt; step export in/s3.fut 1 --text e.txt; step export in/s3.fut 1 --xls e.txt; step export in/s3.fut 1 --text e.txt --force
step export in/s3.fut 1 --text e.txt -f; step export in/s3.fut 2 --xls /dev/full --force; step export in/s3.fut 1 --xls missing/a.xls
cp in/s3.fut own.fut; step export own.fut 1 --text own.fut --force; step export in/s3.fut 1; step export in/s3.fut --text x.txt
step export in/s3.fut 0 --text x.txt; step export in/s3.fut x --text x.txt; step export in/s3.fut 1 --text
step export in/s3.fut 1 --text x.txt --xls x.xls; step export in/s3.fut 1 --text x.txt --scheme night; step export in/s3.fut 1 2 --text x.txt
step export in/s3.fut 1 --pdf x.pdf; step export in/s3.fut 1 --xls -; step export in/s3.fut 1.5 --text x.txt
step export in/s3.fut 1 --text x.txt --forc; step export in/s3.fut 1 --scheme night --scheme ocean --bmp x.bmp'

# print: every number a page, solutions, paper, ranges, the current puzzle; PDFs by their pixels.
if [ $drawing = 1 ]; then
  for per in 1 2 4 6 15 24; do
    add print exact "step print in/p48.fut --pdf p.pdf --per-page $per; step print in/p48.fut --pdf s.pdf --per-page $per --solutions"
  done
  add print exact 'step print in/p48.fut --pdf l6.pdf --per-page 6 --paper letter; step print in/p48.fut --pdf l24.pdf --per-page 24 --solutions --paper letter
step print in/p48.fut --pdf a4.pdf --per-page 2 --paper a4 --from 47; step print in/p48.fut --pdf r.pdf --from 5 --to 17 --per-page 4
step print in/p48.fut --pdf t.pdf --to 3 --solutions; step print in/p48.fut --pdf=e.pdf --from=48 --to=48 --per-page=15'
  add print exact 'for n in 1 7 48; do step print in/p48.fut $n --current --pdf c$n.pdf; done; step print in/p48.fut 2 --current --pdf cl.pdf --paper letter'
  add print exact 'for n in 1 2 4 5 8 13 14 21 23 31 32 33 34 35 36 37 38 39 40 41 45; do step print in/odd.fut $n --current --pdf c$n.pdf; done
step print in/odd.fut --pdf o.pdf --from 31 --to 39 --per-page 4; step print in/odd-lf.fut --pdf olf.pdf --from 31 --to 37 --per-page 2 --solutions
step print in/odd.fut --pdf all.pdf --per-page 24; step print in/odd.fut 42 --current --pdf c42.pdf'
  add print exact 'for n in 11 13 17 19 23 29 31 37 43 47 53 59 61 67 122 209; do step print in/mangled.fut $n --current --pdf c$n.pdf; done'
  add print exact 'step print in/mangled.fut --pdf m.pdf --to 200 --per-page 24; step print in/mangled.fut --pdf m2.pdf --to 81 --per-page 24; step print in/mangled.fut --pdf ms.pdf --from 100 --to 180 --per-page 15 --solutions'
  for n in $sizes; do
    add print exact "step print in/s$n.fut --pdf p.pdf --to 30 --per-page 6; step print in/s$n-lf.fut --pdf s.pdf --from 1171 --per-page 24 --solutions"
  done
  add print exact 'step print in/p1000.fut --pdf big.pdf --per-page 24'
  add print exact 'step print in/p48.fut; step print in/p48.fut --pdf x.pdf --per-page 5; step print in/p48.fut --pdf x.pdf --from 0
step print in/p48.fut --pdf x.pdf --to 49; step print in/p48.fut --pdf x.pdf --from 1x; step print in/p48.fut 49 --current --pdf x.pdf
step print in/p48.fut --pdf x.pdf --paper a3; step print in/p48.fut --pdf x.pdf --from 3 --to 2; step print in/p48.fut 2 --pdf x.pdf
step print in/p48.fut --current --pdf x.pdf; step print in/p48.fut 0 --current --pdf x.pdf; step print in/p48.fut --pdf ""
step print in/none.fut --pdf x.pdf; step print in/empty.fut --pdf x.pdf; step print in/notes.fut --pdf x.pdf
step print in/folder --pdf x.pdf; step print /dev/null --pdf x.pdf; step print - --pdf x.pdf <in/p48.fut
step print <(cat in/p48.fut) --pdf x.pdf; step print in/cut.fut --pdf x.pdf; step print in/p48.fut --pdf missing/x.pdf
echo keep >k.pdf; step print in/p48.fut --pdf k.pdf; step print in/cut.fut --pdf k.pdf --force; step print in/p48.fut --pdf k.pdf -f --to 1
cp in/p48.fut own.fut; step print own.fut --pdf own.fut --force; step print in/p48.fut --pdf x.pdf --bogus'
else
  add print exact 'step print in/s3.fut --pdf x.pdf; step export in/s3.fut 1 --bmp x.bmp'
fi

# ---------------------------------------------------------------------------------------------
# Running them: every case on both builds, COMPARE_JOBS at a time.

cat >"$tmp/run" <<'EOF'
# SIDE ID: runs case ID with the build of SIDE; its outputs in res/SIDE/ID, its files in runs/SIDE/ID.
side=$1 id=$2
build=$(cat "$TMP/build-$side")
w=$TMP/runs/$side/$id r=$TMP/res/$side/$id
mkdir -p "$w" "$r"
ln -s "$TMP/in" "$w/in"
(cd "$w" && CLI=$build/melnoka-cli timeout 300 bash -c ". '$TMP/prelude'; . '$TMP/case/$id'" >"$r/out" 2>"$r/err" </dev/null
 echo $? >"$r/rc")
rm "$w/in"
chmod -R u+rwX "$w"
# Paths that name the side are written alike.
for f in out err; do sed -i -e "s|$w|WORK|g" -e "s|$build|BUILD|g" "$r/$f"; done
(cd "$w" && find . -mindepth 1 -printf '%y %m %P\n' | sort) >"$r/files"
# A PDF: its pages as pictures, and its bytes with the creation date blanked.
find "$w" -name '*.pdf' -type f | sort | while read -r pdf; do
  name=${pdf#"$w/"}
  mkdir -p "$r/pixels/$name"
  pdftoppm -r 40 -png "$pdf" "$r/pixels/$name/page" 2>"$r/pixels/$name/err"
  sed 's/CreationDate ([^)]*)/CreationDate ()/' "$pdf" >"$r/pixels/$name/bytes"
done
EOF
echo "$old" >"$tmp/build-old"
echo "$new" >"$tmp/build-new"
echo "inputs made: $(ls "$in" | wc -l) files, $(cat "$in"/*.fut | grep -ac '^#') header lines ($(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }') s); running $ncase cases on both builds"
# The slow groups first, so that the run does not end on one of them.
awk '{ p = index("print steps show export", $2); print (p ? p : 99), $1 }' "$tmp/cases" | sort -n -k1,1 -k2,2 |
  awk '{ print "old " $2; print "new " $2 }' | TMP=$tmp xargs -P "$jobs" -L 1 bash "$tmp/run"

# ---------------------------------------------------------------------------------------------
# Comparing.

undated() { sed -E 's/[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}/DATE/g' "$1"; }
# The shape of a puzzle file: headers and titles as they are, other lines by their length.
shape() { undated "$1" | awk '/^#/ { print; t = 1; next } t { print; t = 0; next } { print length($0) }'; }
# The records of a puzzle file whatever their order: the headers sorted, the rest record by record.
contents() {
  awk '/^#/ { if (r != "") print r; print "H " $0; r = ""; next } { r = r "|" $0 } END { if (r != "") print r }' "$1" | sort
}
# first_difference A B: where A and B first differ, for a person to read.
first_difference() {
  local a=$tmp/first.a b=$tmp/first.b at line
  cat "$1" >"$a"
  cat "$2" >"$b"
  at=$(cmp "$a" "$b" 2>&1 | head -1)
  case $at in
    *EOF*) echo "    $at" ;;
    *differ:*)
      line=$(echo "$at" | sed -n 's/.*line \([0-9]*\).*/\1/p')
      if [ "$(head -c 4096 "$a" | tr -d '\000' | wc -c)" = "$(head -c 4096 "$a" | wc -c)" ]; then
        local mark
        mark=$(head -n "$line" "$a" | grep -a '^### ' | grep -av '^### exit' | tail -1)
        [ -n "$mark" ] && echo "    in: ${mark#\#\#\# }"
        echo "    line $line, old: $(sed -n "${line}p" "$a" | cut -c1-160 | cat -A)"
        echo "    line $line, new: $(sed -n "${line}p" "$b" | cut -c1-160 | cat -A)"
      else
        local off
        off=$(echo "$at" | sed -n 's/.*differ: [a-z]* \([0-9]*\).*/\1/p')
        echo "    byte $off, old: $(od -An -tx1 -j $((off - 1)) -N 16 "$a")"
        echo "    byte $off, new: $(od -An -tx1 -j $((off - 1)) -N 16 "$b")"
      fi
      ;;
  esac
}

# pixel_difference OLD_PDF NEW_PDF page-NN.png: the page and its first pixel that differs.
pixel_difference() {
  local page=${3#page-}
  page=$((10#${page%.png}))
  pdftoppm -f "$page" -l "$page" -r 40 "$1" "$tmp/pixel.a"
  pdftoppm -f "$page" -l "$page" -r 40 "$2" "$tmp/pixel.b"
  local a b at w head
  a=$(ls "$tmp"/pixel.a*.ppm) b=$(ls "$tmp"/pixel.b*.ppm)
  w=$(sed -n 2p "$a" | cut -d' ' -f1)
  head=$(head -3 "$a" | wc -c)
  at=$(cmp "$a" "$b" | sed -n 's/.*differ: [a-z]* \([0-9]*\).*/\1/p')
  if [ -n "$at" ]; then
    echo "page $page, first at x $(((at - 1 - head) / 3 % w)), y $(((at - 1 - head) / 3 / w)) of $(sed -n 2p "$a") pixels at 40 dpi"
  else
    echo "page $page"
  fi
  rm -f "$a" "$b"
}

declare -A cases_in diff_in shown_in
pdf_same=0 pdf_differ=0 pdf_pages=0 files_compared=0
report=$tmp/report
: >"$report"
while read -r id group mode; do
  cases_in[$group]=$((${cases_in[$group]:-0} + 1))
  o=$tmp/res/old/$id n=$tmp/res/new/$id
  problems=()
  cmp -s "$o/rc" "$n/rc" || problems+=("exit status: $(tr -d '\n' <"$o/rc") against $(tr -d '\n' <"$n/rc")")
  for f in out err; do
    if [ "$mode" = dated ] || [ "$mode" = shape ]; then
      cmp -s <(undated "$o/$f") <(undated "$n/$f") || problems+=("std$f" "$(first_difference <(undated "$o/$f") <(undated "$n/$f"))")
    else
      cmp -s "$o/$f" "$n/$f" || problems+=("std$f" "$(first_difference "$o/$f" "$n/$f")")
    fi
  done
  cmp -s "$o/files" "$n/files" || problems+=("the files written (name, kind, mode)" "$(diff "$o/files" "$n/files" | grep '^[<>]' | head -4 | sed 's/^/    /')")
  while read -r kind _ name; do
    [ "$kind" = f ] || continue
    a=$tmp/runs/old/$id/$name b=$tmp/runs/new/$id/$name
    [ -f "$b" ] || continue
    files_compared=$((files_compared + 1))
    pa=$o/pixels/$name pb=$n/pixels/$name
    pages=0
    [[ $name == *.pdf ]] && [ -d "$pa" ] && pages=$(ls "$pa" | grep -c '^page')
    # A PDF by its pixels; one that draws no page (not a PDF at all) by its bytes.
    if ((pages > 0)); then
      pdf_pages=$((pdf_pages + pages))
      if [ "$(cd "$pa" && ls | grep '^page')" != "$(cd "$pb" 2>/dev/null && ls | grep '^page')" ]; then
        problems+=("$name: $pages pages against $(ls "$pb" 2>/dev/null | grep -c '^page')")
      else
        for p in $(cd "$pa" && ls | grep '^page'); do
          cmp -s "$pa/$p" "$pb/$p" || { problems+=("$name: the pixels of $(pixel_difference "$a" "$b" "$p")"); break; }
        done
      fi
      if cmp -s "$pa/bytes" "$pb/bytes"; then pdf_same=$((pdf_same + 1)); else pdf_differ=$((pdf_differ + 1)); fi
      continue
    fi
    case $mode in
      dated) cmp -s <(undated "$a") <(undated "$b") || problems+=("$name" "$(first_difference <(undated "$a") <(undated "$b"))") ;;
      shape) cmp -s <(shape "$a") <(shape "$b") || problems+=("$name (its shape)" "$(first_difference <(shape "$a") <(shape "$b"))") ;;
      shuffled) cmp -s <(contents "$a") <(contents "$b") || problems+=("$name (its records, in any order)" "$(first_difference <(contents "$a") <(contents "$b"))") ;;
      *) cmp -s "$a" "$b" || problems+=("$name" "$(first_difference "$a" "$b")") ;;
    esac
  done <"$o/files"
  if ((${#problems[@]})); then
    diff_in[$group]=$((${diff_in[$group]:-0} + 1))
    shown_in[$group]=$((${shown_in[$group]:-0} + 1))
    if ((${shown_in[$group]} <= 3)); then
      {
        echo "  $group case $id differs; the case ran:"
        sed 's/^/    | /' "$tmp/case/$id" | cut -c1-200 | head -6
        for p in "${problems[@]}"; do [[ $p == "    "* ]] && echo "$p" || echo "  - $p"; done
      } >>"$report.$group"
    fi
  fi
done <"$tmp/cases"

status=0
for group in general count show solve steps create sort export print; do
  [ -n "${cases_in[$group]:-}" ] || continue
  commands=$(cat $(awk -v g="$group" '$2 == g { print "'"$tmp"'/res/old/" $1 "/out" }' "$tmp/cases") | grep -c '^### exit')
  if [ -z "${diff_in[$group]:-}" ]; then
    printf '%-8s %4d cases, %6d commands: same\n' "$group" "${cases_in[$group]}" "$commands"
  else
    status=1
    printf '%-8s %4d cases, %6d commands: DIFFERENT in %d cases\n' "$group" "${cases_in[$group]}" "$commands" "${diff_in[$group]}"
    cat "$report.$group"
    ((${diff_in[$group]} > 3)) && echo "  (and $((${diff_in[$group]} - 3)) more cases)"
  fi
done
echo "files compared: $files_compared"
if [ $drawing = 1 ]; then
  echo "PDFs: $((pdf_same + pdf_differ)) compared by their $pdf_pages pages' pixels (above); their bytes, creation dates blanked: $pdf_same same, $pdf_differ different (information only)"
else
  echo "PDFs and bitmaps: not drawn (a build without melnoka-cli-draw); print and export --bmp compared as refusals"
fi
awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f s in all\n", b - a }'
exit $status
