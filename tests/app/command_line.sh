#!/usr/bin/env bash
# The program's command line as a user meets it: the version from the build,
# answers on the right stream with the right status, a transcript file that
# cannot be opened or is the saved game by any route, names with control bytes, closed
# standard streams, pipes whose reader has gone, and a transcript file in
# plain mode through a pipe.
#   command_line.sh GAME VERSION
set -euo pipefail
game=$(realpath "$1")
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run EXPECTED_STATUS ARGS...: runs the game with no input, into out and err.
run() {
  local expected=$1 status=0
  shift
  "$game" "$@" </dev/null >out 2>err || status=$?
  [ "$status" = "$expected" ] || fail "vantaris $*: exit status $status, expected $expected"
}

run 0 --version
[ "$(cat out)" = "vantaris $version" ] || fail "--version prints '$(cat out)'"
[ ! -s err ] || fail "--version writes to standard error"

run 0 --help
[ "$(head -n 1 out)" = "Usage: vantaris [OPTION]..." ] || fail "--help starts with '$(head -n 1 out)'"
[ ! -s err ] || fail "--help writes to standard error"

if [ -w /dev/full ]; then
  status=0
  "$game" --help >/dev/full 2>err || status=$?
  if [ "$status" != 1 ] || ! grep -q '^vantaris: cannot write to standard output' err; then
    fail "--help into a full disk: status $status, '$(cat err)'"
  fi
fi

# A transcript file that cannot be written: the game is played to its end,
# then the loss is reported, with the output error's status.
if [ -w /dev/full ]; then
  status=0
  printf 'QUIT\nY\n' | "$game" --transcript /dev/full >plain.out 2>err || status=$?
  grep -q 'YOU HAVE FAILED' plain.out || fail "the game did not go on without its transcript"
  if [ "$status" != 74 ] || [ "$(cat err)" != "vantaris: cannot write the transcript file '/dev/full': No space left on device" ]; then
    fail "a transcript file on a full disk: status $status, '$(cat err)'"
  fi
fi

run 2 --bogus
[ ! -s out ] || fail "a wrong option writes to standard output"
[ "$(wc -l <err)" = 1 ] || fail "a wrong option is not one line on standard error"

# Nothing of the game when the transcript cannot be opened.
run 2 --transcript missing/folder/game.log
[ ! -s out ] || fail "the game started although its transcript could not be opened"
[ "$(cat err)" = "vantaris: cannot open the transcript file 'missing/folder/game.log': No such file or directory" ] ||
  fail "an unopenable transcript says '$(cat err)'"

# Control bytes in a name the user gave are shown escaped, never raw.
run 2 $'\e]0;x\a\e[2J'
[ "$(cat err)" = "vantaris: unexpected argument '\\x1b]0;x\\x07\\x1b[2J'; try 'vantaris --help'" ] ||
  fail "a control byte in an argument is shown as '$(cat err)'"
run 2 --transcript $'gone/\e[2J\xc2\x9b\xff\xc3\xa9.log'
[ "$(cat err)" = "vantaris: cannot open the transcript file 'gone/\\x1b[2J\\xc2\\x9b\\xffé.log': No such file or directory" ] ||
  fail "a control byte in a transcript name is shown as '$(cat err)'"

# A transcript file that is the saved game is refused before the game
# starts, and a saved game that opening it created is removed again.
mkdir sub
for name in VANTADAT ./VANTADAT sub/../VANTADAT "$work/VANTADAT"; do
  run 2 --transcript "$name"
  [ ! -e VANTADAT ] || fail "--transcript $name created the saved game"
  [ "$(cat err)" = "vantaris: the transcript file '$name' is the saved game VANTADAT, which SAVE replaces" ] ||
    fail "--transcript $name says '$(cat err)'"
done
echo "a saved game" >VANTADAT
ln VANTADAT sub/hard.log
ln -s ../VANTADAT sub/soft.log
for name in sub/hard.log sub/soft.log; do
  run 2 --transcript "$name"
  [ "$(cat VANTADAT)" = "a saved game" ] || fail "--transcript $name wrote into the saved game"
done
run 0 --transcript sub/VANTADAT
[ -f sub/VANTADAT ] || fail "a transcript named VANTADAT in another folder is refused"
rm -rf VANTADAT sub

# Routes to the saved game that a name cannot tell, each in a folder of its
# own: SETUP, then the transcript NAME, refused (2) or not (0). A refused
# route leaves no saved game that was not there before, and every link as
# it was.
routes=(
  "ln -s VANTADAT game.log|game.log|2"
  'ln -s "$PWD/VANTADAT" game.log|game.log|2'
  "ln -s VANTADAT one.log && ln -s one.log game.log|game.log|2"
  "mkdir sub && ln -s ../VANTADAT sub/game.log|sub/game.log|2"
  "echo a saved game >VANTADAT && ln VANTADAT game.log|game.log|2"
  "echo a saved game >VANTADAT && ln -s VANTADAT game.log|game.log|2"
  "ln -s . here && ln -s here there|there/VANTADAT|2"
  "ln -s . here && ln -s here there && ln -s there/VANTADAT game.log|game.log|2"
  "ln -s other.log game.log|game.log|0"
  "ln -s VANTADAT.log game.log|game.log|0"
)
for route in "${routes[@]}"; do
  IFS='|' read -r setup name expected <<<"$route"
  mkdir route && cd route
  eval "$setup"
  before=$(find . -printf '%y %p %l\n' | sort)
  saved=$(cat VANTADAT 2>/dev/null || true)
  run "$expected" --transcript "$name"
  if [ "$expected" = 2 ]; then
    [ "$(cat err)" = "vantaris: the transcript file '$name' is the saved game VANTADAT, which SAVE replaces" ] ||
      fail "$setup; --transcript $name says '$(cat err)'"
    rm out err
    after=$(find . -printf '%y %p %l\n' | sort)
    [ "$after" = "$before" ] || fail "$setup; --transcript $name left the folder as: $after"
    [ "$(cat VANTADAT 2>/dev/null || true)" = "$saved" ] || fail "$setup; --transcript $name wrote into the saved game"
  else
    [ ! -e VANTADAT ] || fail "$setup; --transcript $name created the saved game"
    [ -s "$name" ] || fail "$setup; --transcript $name wrote no transcript"
  fi
  cd .. && rm -rf route
done

# A FIFO with no reader is not waited on.
mkfifo fifo
status=0
timeout 10 "$game" --transcript fifo </dev/null >out 2>err || status=$?
[ "$status" = 2 ] || fail "a transcript FIFO without a reader: exit status $status, expected 2"
[ "$(cat err)" = "vantaris: cannot open the transcript file 'fifo': No such device or address" ] ||
  fail "a transcript FIFO without a reader says '$(cat err)'"
rm fifo

keys=$'E\nI\nQUIT\nY\n'
printf '%s' "$keys" | "$game" >plain.out

# Closed standard streams stay closed for the game's own output: the
# transcript file never takes their place.
status=0
printf '%s' "$keys" | "$game" --transcript closed.log >&- 2>err || status=$?
[ "$status" = 74 ] || fail "closed standard output with a transcript: exit status $status, expected 74"
[ "$(grep -c 'DETENTION CELL' closed.log)" = 1 ] || fail "with standard output closed the transcript file gets the output too"
rm closed.log
status=0
"$game" --transcript closed.log <&- >out 2>err || status=$?
[ "$status" = 0 ] || fail "closed standard input with a transcript: exit status $status, expected 0"
cmp -s out closed.log || fail "with standard input closed the transcript file is not what standard output got"
rm closed.log

# A reader that has gone is a failed write, not the end of the process: the
# game is played to its end, said, and exits with the output error's status.
# The pipes here have no reader from the start (fd 3 reads and writes until
# fd 4 has opened the writing end alone).
mkfifo gone
exec 3<>gone 4>gone 3<&-
status=0
printf '%s' "$keys" | "$game" >&4 2>err || status=$?
[ "$status" = 74 ] || fail "output into a pipe without a reader: exit status $status, expected 74"
[ "$(cat err)" = "vantaris: cannot write the transcript: Broken pipe" ] ||
  fail "output into a pipe without a reader says '$(cat err)'"
exec 4>&-
# The transcript file's reader leaves once the game has written to it.
mkfifo keys.fifo
exec 3<>gone
"$game" --transcript gone <keys.fifo >piped.out 2>err 3<&- &
exec 5>keys.fifo
head -c 1 <&3 >/dev/null
exec 3<&-
status=0
printf '%s' "$keys" >&5
exec 5>&-
wait $! || status=$?
[ "$status" = 74 ] || fail "a transcript file whose reader left: exit status $status, expected 74"
cmp -s plain.out piped.out || fail "the game was not played to its end without its transcript"
[ "$(cat err)" = "vantaris: cannot write the transcript file 'gone': Broken pipe" ] ||
  fail "a transcript file whose reader left says '$(cat err)'"
rm gone keys.fifo

# In a pipe the file gets what standard output gets, appended each time.
printf '%s' "$keys" | "$game" --transcript game.log >logged.out
printf '%s' "$keys" | "$game" --plain --transcript=game.log >/dev/null
cmp -s plain.out logged.out || fail "--transcript changes what standard output gets"
cmp -s <(cat plain.out plain.out) game.log || fail "the transcript file is not the piped transcript, twice"

echo "command line as expected"
