#!/usr/bin/env bash
# The program's command line as a user meets it: the version from the build,
# answers on the right stream with the right status, a transcript file that
# cannot be opened, and a transcript file in plain mode through a pipe.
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

# In a pipe the file gets what standard output gets, appended each time.
keys=$'E\nI\nQUIT\nY\n'
printf '%s' "$keys" | "$game" >plain.out
printf '%s' "$keys" | "$game" --transcript game.log >logged.out
printf '%s' "$keys" | "$game" --plain --transcript=game.log >/dev/null
cmp -s plain.out logged.out || fail "--transcript changes what standard output gets"
cmp -s <(cat plain.out plain.out) game.log || fail "the transcript file is not the piped transcript, twice"

echo "command line as expected"
