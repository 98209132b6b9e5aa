#!/usr/bin/env bash
# Plays one recorded session through the game in plain mode and compares the
# transcript with the expected one.
#   run_session.sh GAME SESSION
# SESSION.in is the typed input, SESSION.out the expected transcript; an
# optional SESSION.status holds the expected exit status (0 otherwise), and an
# optional SESSION.saved the saved game the session must leave behind, byte
# for byte. The game runs in an empty directory of its own, so saved games
# stay apart.
set -euo pipefail
game=$1
session=$2
expected_status=0
[ -f "$session.status" ] && expected_status=$(cat "$session.status")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$session.files" ] && cp -R "$session.files/." "$work/"

status=0
(cd "$work" && "$game" <"$session.in" >"$work/transcript.out") || status=$?
if ! diff -u "$session.out" "$work/transcript.out"; then
  echo "transcript differs from $session.out" >&2
  exit 1
fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status" >&2
  exit 1
fi
if [ -f "$session.saved" ] && ! cmp "$session.saved" "$work/VANTADAT"; then
  echo "saved game differs from $session.saved" >&2
  exit 1
fi
