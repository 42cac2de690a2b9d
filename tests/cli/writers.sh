#!/bin/bash
# Every writer of melnoka-cli (sort, the three exports, both prints) takes one road: a target
# that is not a regular file, a write-protected one (also for root) and the command's own input
# are refused with the failure message and its reason, and left as they were; inputs that
# cannot be sorted or printed (a pipe, a device) are refused at once, saying why.
set -u
. "$(dirname "$0")/../support/cli_setup.sh" "$@"
export XDG_DATA_HOME=$TMP/xdg MELNOKA_DATA_DIR=$SRC/data

. "$(dirname "$0")/../support/cli_record.sh"
{ record '#1' 'b'; record '#2' 'a'; } >"$TMP/in.fut"
cp "$TMP/in.fut" "$TMP/original"
mkfifo "$TMP/fifo"
printf 'keep' >"$TMP/locked"
chmod 444 "$TMP/locked"
ln -s in.fut "$TMP/link.fut"
# A device node of the test's own where this user may make one (the kind of /dev/null).
mknod "$TMP/device" c 1 3 2>/dev/null && have_device=1 || have_device=0

writers=(
  "sort IN OUT --by header --force"
  "export IN 1 --text OUT --force"
  "export IN 1 --xls OUT --force"
  "export IN 1 --bmp OUT --force"
  "print IN --pdf OUT --force"
  "print IN 1 --current --pdf OUT --force"
)
$CLI print "$TMP/in.fut" --pdf "$TMP/probe.pdf" >/dev/null 2>"$TMP/err"
grep -q "this build has no Qt" "$TMP/err" && writers=("${writers[@]:0:3}")

# run WRITER OUT: the writer on in.fut and OUT, its exit status in $rc and its words in err.
run() {
  local args=${1//IN/$TMP/in.fut}
  args=${args//OUT/$2}
  timeout 30 $CLI $args >"$TMP/out" 2>"$TMP/err"
  rc=$?
  [ $rc -ne 124 ] || fail "'$1' to $2 did not end"
}

for w in "${writers[@]}"; do
  targets="fifo locked"
  [ $have_device = 1 ] && targets="$targets device"
  for t in $targets; do
    run "$w" "$TMP/$t"
    case $t in locked) reason="It is write-protected" ;; *) reason="It is not a regular file" ;; esac
    [ $rc -eq 1 ] || fail "'$w' to the $t: exit $rc"
    grep -qF "$TMP/$t" "$TMP/err" || fail "'$w' to the $t does not name it: $(cat "$TMP/err")"
    grep -qF "$reason" "$TMP/err" || fail "'$w' to the $t: no reason '$reason': $(cat "$TMP/err")"
  done
  [ -p "$TMP/fifo" ] || fail "'$w' replaced the named pipe"
  [ $have_device = 0 ] || [ -c "$TMP/device" ] || fail "'$w' replaced the device"
  [ "$(cat "$TMP/locked")" = keep ] || fail "'$w' replaced the write-protected file"

  # Its own input, by name, by another spelling and through a link: exit 2, the file untouched.
  for t in "$TMP/in.fut" "$TMP/./in.fut" "$TMP/link.fut"; do
    run "$w" "$t"
    [ $rc -eq 2 ] || fail "'$w' onto its input $t: exit $rc"
    grep -qF "Input and output files cannot be same" "$TMP/err" || fail "'$w' onto $t: $(cat "$TMP/err")"
    cmp -s "$TMP/in.fut" "$TMP/original" || fail "'$w' changed its input"
  done
done
[ -z "$(find "$TMP" -name '*.tmp')" ] || fail "a temporary file was left: $(find "$TMP" -name '*.tmp')"

# Inputs: a pipe (one nobody writes to, and one from a process) and an endless device are
# refused at once with the reason.
for in in "$TMP/fifo" /dev/zero; do
  timeout 30 $CLI sort "$in" "$TMP/s.fut" --by size >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 1 ] || fail "sort of $in: exit $rc"
  grep -qF "Unable to sort file:" "$TMP/err" || fail "sort of $in: $(cat "$TMP/err")"
done
grep -qF "It is not a regular file" "$TMP/err" || fail "sort of /dev/zero: $(cat "$TMP/err")"
timeout 30 $CLI sort <(cat "$TMP/in.fut") "$TMP/s.fut" --by size >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] || fail "sort of a pipe should exit 1"
grep -qF "It is a pipe: sorting needs a file that can be read twice" "$TMP/err" || fail "sort of a pipe: $(cat "$TMP/err")"
if [ ${#writers[@]} -gt 3 ]; then
  timeout 30 $CLI print <(cat "$TMP/in.fut") --pdf "$TMP/s.pdf" >/dev/null 2>"$TMP/err"
  [ $? -eq 1 ] || fail "print of a pipe should exit 1"
  grep -qF "It is a pipe: print needs a file that can be read twice" "$TMP/err" || fail "print of a pipe: $(cat "$TMP/err")"
fi
[ ! -e "$TMP/s.fut" ] && [ ! -e "$TMP/s.pdf" ] || fail "a refused input left an output"
echo "writers: ok"
