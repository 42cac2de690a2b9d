#!/bin/bash
# melnoka-cli on inputs that are not regular files: pipes and standard input are read once,
# devices, folders and named pipes without a writer never hold a command.
set -u
CLI=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

record() {  # header title: the 3 x 3 example under that header and title
  printf '%s\r\n%s\r\n3 2 1\r\n.<...|1<2.3\r\n.....|.....\r\n..3..|2.3.1\r\n....^|....^\r\n.....|3.1.2\r\n' "$1" "$2"
}
F="$TMP/p.fut"
{ record '#1' 'One'; record '#0' 'Zero'; record '#2' 'Two'; } >"$F"

# A pipe, standard input and a file give the same answers.
for cmd in "count" "show . 3" "solve" "solve . 2-3" "steps . 1"; do
  set -- $cmd
  name=$1; shift
  rest=("${@:2}")
  $CLI $name "$F" "${rest[@]}" >"$TMP/want" 2>&1 || [ $? -eq 1 ] || fail "$cmd on the file"
  $CLI $name <(cat "$F") "${rest[@]}" >"$TMP/got" 2>&1
  cmp -s <(sed "s|$F|X|" "$TMP/want") <(sed "s|/dev/fd/[0-9]*|X|" "$TMP/got") || fail "$cmd on a pipe: $(cat "$TMP/got")"
  cat "$F" | $CLI $name - "${rest[@]}" >"$TMP/got" 2>&1
  cmp -s <(sed "s|$F|X|" "$TMP/want") <(sed "s|\(file: \)-$|\1X|" "$TMP/got") || fail "$cmd on standard input: $(cat "$TMP/got")"
done
[ "$(cat "$F" | $CLI count -)" = 2 ] || fail "count of standard input"

# A named pipe opened before its writer is read as cat reads it: the command waits for the
# writer and reads to the end; an interrupt ends the wait.
mkfifo "$TMP/fifo"
for cmd in count solve; do
  timeout 10 $CLI $cmd "$TMP/fifo" >"$TMP/late" 2>&1 &
  reader=$!
  sleep 0.3
  cat "$F" >"$TMP/fifo"
  wait $reader
  $CLI $cmd "$F" >"$TMP/want" 2>&1
  cmp -s "$TMP/want" "$TMP/late" || fail "$cmd of a named pipe opened before its writer: $(cat "$TMP/late")"
done
timeout -s INT 0.5 $CLI count "$TMP/fifo" >/dev/null 2>&1
rc=$?
[ $rc -eq 124 ] || [ $rc -eq 130 ] || fail "an interrupt during the wait for a writer: exit $rc"
timeout 10 $CLI solve <(printf '') | grep -q '^total 0:' || fail "solve of a pipe whose writer wrote nothing"
exec 3<>"$TMP/fifo"
record '#5' 'Five' >&3
out=$(timeout 10 $CLI show "$TMP/fifo" 1)
exec 3>&-
[ "$out" = "$(record '#5' 'Five')" ] || fail "show of a pipe: $out"

# Devices, folders and sockets are refused at once, naming the file, with exit 1.
python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])" "$TMP/sock" 2>/dev/null
for input in /dev/zero /dev/urandom "$TMP" "$TMP/sock"; do
  [ -e "$input" ] || continue
  for cmd in "count" "show . 1" "solve" "steps . 1"; do
    set -- $cmd
    name=$1
    timeout 10 $CLI $name "$input" "${@:3}" >/dev/null 2>"$TMP/err"
    rc=$?
    [ $rc -eq 1 ] || fail "$name $input: exit $rc"
    [ "$(cat "$TMP/err")" = "melnoka-cli $name: not a regular file or pipe: $input" ] ||
      fail "$name $input: $(cat "$TMP/err")"
  done
done
timeout 10 $CLI count - </dev/zero >/dev/null 2>"$TMP/err"
[ $? -eq 1 ] && grep -qF "not a regular file or pipe: -" "$TMP/err" || fail "a device as standard input"

# create writes only into a regular file: a named pipe or a device as --out is refused up front.
for out in "$TMP/fifo" /dev/null; do
  timeout 10 $CLI create --out "$out" --size 3 --count 1 --seed 1 >/dev/null 2>"$TMP/err"
  rc=$?
  [ $rc -eq 1 ] || fail "create --out $out: exit $rc"
  [ "$(cat "$TMP/err")" = "melnoka-cli create: not a regular file: $out" ] || fail "create --out $out: $(cat "$TMP/err")"
done
echo ok
