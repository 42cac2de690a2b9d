#!/bin/bash
# "-" as the output of create, sort and print is standard output: it gets what a file would get,
# whole, the closing line goes to standard error, and no file named "-" is made.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"
export XDG_DATA_HOME=$TMP/xdg MELNOKA_DATA_DIR=$SRC/data
. "$(dirname "$0")/../support/cli_record.sh"
{ record '#1' 'b'; record '#2' 'a'; record '#3' 'c'; } >"$TMP/in.fut"
cd "$TMP" || exit 1
have_draw=yes
[ -x "$(dirname "$CLI")/melnoka-cli-draw" ] || have_draw=no

# name | the command with OUT where the output goes
while IFS='|' read -r name args; do
  case $name in print*) [ $have_draw = yes ] || continue ;; esac
  rm -f file.out
  $CLI ${args//OUT/file.out} >said.file 2>err || fail "$name to a file: $(cat err)"
  $CLI ${args//OUT/-} >std.out 2>said.std || fail "$name to -: $(cat said.std)"
  [ ! -e - ] || fail "$name made a file named -"
  case $name in
    print*) cmp -s <(grep -av CreationDate file.out) <(grep -av CreationDate std.out) ;;
    *) cmp -s file.out std.out ;;
  esac || fail "$name: standard output differs from the file"
  [ "$(cat said.std)" = "$(sed 's/file\.out/-/' said.file)" ] || fail "$name said on standard error: $(cat said.std)"
done <<'CASES'
create|create --out OUT --size 4 --count 3 --seed 7 --title T -j2
sort|sort in.fut OUT --by header
print|print in.fut --pdf OUT --per-page 2
print current|print in.fut 2 --current --pdf OUT
CASES
echo ok
