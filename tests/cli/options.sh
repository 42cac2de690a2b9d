#!/bin/bash
# melnoka-cli's command-line manners: the forms an option may take, "--", the short options,
# unknown options, --version, an existing OUT, "-" as the OUT of a text export, and the head and
# reason lines of what goes to standard error.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"
export XDG_DATA_HOME=$TMP/xdg MELNOKA_DATA_DIR=$SRC/data

. "$(dirname "$0")/../support/cli_record.sh"
{ record '#1' 'First'; record '#2' 'Second'; record '#3' 'Third'; } >"$TMP/p.fut"
F=$TMP/p.fut

# Every spelling of an option gives what its plain form gives.
while IFS='|' read -r plain other; do
  expected=$($CLI $plain 2>&1) || fail "'$plain' failed: $expected"
  got=$($CLI $other 2>&1) || fail "'$other' failed: $got"
  [ "$got" = "$expected" ] || fail "'$other' differs from '$plain': $got"
done <<CASES
solve $F --jobs 2|solve $F --jobs=2
solve $F --jobs 2|solve $F -j 2
solve $F --jobs 2|solve -j2 $F
show $F 2|show -- $F 2
count $F|count $F --
CASES
$CLI create --out "$TMP/a.fut" --size 3 --count 2 --seed 7 --title T >/dev/null || fail "create"
$CLI create --out="$TMP/b.fut" --size=3 --count=2 --seed=7 --title=T -j 1 >/dev/null || fail "create with --opt=value"
cmp -s "$TMP/a.fut" "$TMP/b.fut" || fail "create --opt=value made another file"

# After "--" a dash starts a file name, not an option.
cp "$F" "$TMP/-dash.fut"
(cd "$TMP" && [ "$($CLI count -- -dash.fut)" = 3 ]) || fail "count -- -dash.fut"

# -h is --help; --version names the version of the project.
for c in count show solve steps create sort export print; do
  $CLI $c -h >"$TMP/out" 2>&1 || fail "$c -h failed"
  grep -q "usage: melnoka-cli $c" "$TMP/out" || fail "$c -h: $(cat "$TMP/out")"
done
version=$(sed -n 's/^project(Melnoka VERSION \([0-9.]*\) .*/\1/p' "$SRC/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
[ "$($CLI --version)" = "melnoka-cli $version" ] || fail "--version: $($CLI --version)"

# What is refused says what and exits 2, its first line headed by the command.
while IFS='|' read -r args head why; do
  $CLI $args >"$TMP/out" 2>"$TMP/err"
  rc=$?
  [ $rc -eq 2 ] || fail "exit $rc for '$args'"
  [ "$(head -1 "$TMP/err")" = "$head $why" ] || fail "'$args': $(cat "$TMP/err")"
done <<CASES
--bogus|melnoka-cli:|unknown option '--bogus'
count --bogus $F|melnoka-cli count:|unknown option '--bogus'
solve $F --bogus=1|melnoka-cli solve:|unknown option '--bogus'
steps -x $F 1|melnoka-cli steps:|unknown option '-x'
create -fx --out $TMP/c.fut|melnoka-cli create:|unknown option '-f'
sort $F $TMP/s.fut --by size --bogus|melnoka-cli sort:|unknown option '--bogus'
export $F 1 --text $TMP/o.txt --forc|melnoka-cli export:|unknown option '--forc'
print $F --pdf $TMP/o.pdf --bogus|melnoka-cli print:|unknown option '--bogus'
solve $F --jobs|melnoka-cli solve:|missing value after --jobs
solve $F -j|melnoka-cli solve:|missing value after -j
sort $F $TMP/s.fut --by size --force=yes|melnoka-cli sort:|--force takes no value
show $F|melnoka-cli show:|expects FILE and N
export $F 1 --xls -|melnoka-cli export:|only --text writes to standard output (-)
CASES

# An existing OUT without --force is left as it was, exit 2, in every command that writes one;
# -f replaces it.
for args in "sort $F OUT --by size" "export $F 1 --text OUT" "print $F --pdf OUT"; do
  echo keep >"$TMP/out.keep"
  c=${args%% *}
  $CLI ${args/OUT/$TMP/out.keep} >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 2 ] || fail "$c over an existing OUT exited $rc"
  echo keep | cmp -s - "$TMP/out.keep" || fail "$c changed the existing OUT"
  grep -q "^melnoka-cli $c: .*--force" "$TMP/err" || fail "$c: $(cat "$TMP/err")"
  if ! $CLI ${args/OUT/$TMP/out.keep} -f >/dev/null 2>"$TMP/err"; then
    grep -q "this build has no Qt" "$TMP/err" && continue  # a build without Qt prints nothing
    fail "$c -f: $(cat "$TMP/err")"
  fi
  echo keep | cmp -s - "$TMP/out.keep" && fail "$c -f did not replace OUT"
done

# "-" as OUT of the text export: the drawing on standard output, no file named "-".
$CLI export "$F" 2 --text "$TMP/two.txt" || fail "export --text"
(cd "$TMP" && $CLI export "$F" 2 --text - >"$TMP/two.out") || fail "export --text -"
cmp -s "$TMP/two.txt" "$TMP/two.out" || fail "the drawing on standard output differs from the file"
[ ! -e "$TMP/-" ] || fail "export --text - wrote a file named -"
$CLI export "$F" 2 --text - >/dev/full 2>"$TMP/err" && fail "export --text - to a full device succeeded"
grep -qx "No space left on the device" "$TMP/err" || fail "full device: $(cat "$TMP/err")"

# A file that cannot be read: the command, the file, and the reason on the next line.
chmod 000 "$TMP/-dash.fut"
while IFS='|' read -r args file reason; do
  [ "$reason" = "Permission denied" ] && [ "$(id -u)" = 0 ] && continue  # root reads it all the same
  $CLI $args >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 1 ] || fail "exit $rc for '$args'"
  c=${args%% *}
  [ "$(sed -n 1p "$TMP/err")" = "melnoka-cli $c: cannot read file: $file" ] || fail "'$args': $(cat "$TMP/err")"
  [ "$(sed -n 2p "$TMP/err")" = "$reason" ] || fail "'$args' gives no reason: $(cat "$TMP/err")"
done <<CASES
count $TMP/none.fut|$TMP/none.fut|No such file or folder
show $TMP/none.fut 1|$TMP/none.fut|No such file or folder
solve $TMP/none.fut|$TMP/none.fut|No such file or folder
steps $TMP/none.fut 1|$TMP/none.fut|No such file or folder
export $TMP/none.fut 1 --text $TMP/x.txt|$TMP/none.fut|No such file or folder
print $TMP/none.fut --pdf $TMP/x.pdf|$TMP/none.fut|No such file or folder
count $TMP/-dash.fut|$TMP/-dash.fut|Permission denied
solve $TMP/-dash.fut|$TMP/-dash.fut|Permission denied
CASES

# A record that does not read, and the program's own messages, are headed by the command too.
while read -r args; do
  c=${args%% *}
  $CLI $args >/dev/null 2>"$TMP/err" && fail "'$args' succeeded"
  grep -qv "^melnoka-cli $c: " <(head -1 "$TMP/err") && fail "'$args': $(cat "$TMP/err")"
  [ -s "$TMP/err" ] || fail "'$args' said nothing"
done <<CASES
show $F 9
steps $F 9
solve $F 2-9
export $F 9 --text $TMP/x9.txt
print $F 9 --current --pdf $TMP/x9.pdf
print $F --pdf $TMP/x9.pdf --from 3 --to 2
create --out $TMP/c.fut --size 4 --clues exactly:99
CASES
echo ok
