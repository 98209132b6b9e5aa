#!/usr/bin/env bash
# Plays one row of the endings table through the game in plain mode.
#   run_ending.sh GAME TABLE WALK NAME
# WALK is the input of the winning session, whose first lines lead to the
# place where the row's own lines end the game.
set -euo pipefail
game=$1
table=$2
walk=$3
name=$4

row=$(awk -F'\t' -v name="$name" '$1 == name' "$table")
[ -n "$row" ] || { echo "no ending named $name in $table" >&2; exit 1; }
IFS=$'\t' read -r _ walk_lines more_input expected_tail <<<"$row"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ head -n "$walk_lines" "$walk"; tr '|' '\n' <<<"$more_input"; } >"$work/input"
tr '|' '\n' <<<"$expected_tail" >"$work/expected"

status=0
(cd "$work" && "$game" <"$work/input" >"$work/transcript") || status=$?
tail -n "$(wc -l <"$work/expected")" "$work/transcript" >"$work/tail"
if ! diff -u "$work/expected" "$work/tail"; then
  echo "the transcript of $name does not end as expected" >&2
  exit 1
fi
[ "$status" = 0 ] || { echo "exit status $status, expected 0" >&2; exit 1; }
