#!/usr/bin/env bash
# Plays every recorded session and every row of the endings table through
# pipes with the Linux edition and, under wine, with the Windows edition, and
# compares what each leaves byte for byte: standard output, the --transcript
# file, the saved game and the exit status. Prints the time each edition took.
# Run inside with_wine_prefix.sh.
#   same_as_linux.sh LINUX_GAME WINDOWS_EXE SESSIONS ENDINGS_TABLE
set -euo pipefail
linux_game=$(realpath -m "$1")
windows_exe=$(realpath "$2")
sessions=$(realpath "$3")
table=$(realpath "$4")
# shellcheck source=wine_common.sh
source "$(dirname "$0")/wine_common.sh"
if [ ! -x "$linux_game" ]; then
  echo "no Linux edition at $linux_game to compare with: build it first" >&2
  exit 77
fi

linux_ns=0
windows_ns=0
# play EDITION NAME INPUT [FILES]: plays INPUT in $work/NAME/EDITION, a fresh
# folder (holding a copy of FILES if given); leaves out, transcript, status.
play() {
  local edition=$1 name=$2 input=$3 files=${4:-} folder=$work/$2/$1 status=0 start
  mkdir -p "$folder"
  [ -n "$files" ] && [ -d "$files" ] && cp -R "$files/." "$folder/"
  start=$(date +%s%N)
  if [ "$edition" = linux ]; then
    (cd "$folder" && "$linux_game" --transcript transcript <"$input" >out) || status=$?
    linux_ns=$((linux_ns + $(date +%s%N) - start))
  else
    (cd "$folder" && wine "$windows_exe" --transcript transcript <"$input" >out) || status=$?
    windows_ns=$((windows_ns + $(date +%s%N) - start))
  fi
  echo "$status" >"$folder/status"
}

# compare NAME: both editions left the same bytes behind.
compare() {
  local name=$1 file
  for file in out transcript status VANTADAT; do
    local linux=$work/$name/linux/$file windows=$work/$name/windows/$file
    [ -e "$linux" ] || [ -e "$windows" ] || continue
    [ -e "$linux" ] || fail "$name: only the Windows edition left $file"
    [ -e "$windows" ] || fail "$name: only the Linux edition left $file"
    if ! cmp -s "$linux" "$windows"; then
      diff -u "$linux" "$windows" | head -n 40 >&2 || true
      fail "$name: $file differs from the Linux edition's"
    fi
  done
  [ -s "$work/$name/linux/out" ] || fail "$name: the Linux edition wrote nothing"
}

count=0
for input in "$sessions"/*.in; do
  name=session.$(basename "$input" .in)
  for edition in linux windows; do play "$edition" "$name" "$input" "${input%.in}.files"; done
  compare "$name"
  count=$((count + 1))
done

walk=$sessions/winning_escape.in
while IFS=$'\t' read -r ending walk_lines more_input _; do
  name=ending.$ending
  mkdir -p "$work/$name"
  { head -n "$walk_lines" "$walk"; tr '|' '\n' <<<"$more_input"; } >"$work/$name/input"
  for edition in linux windows; do play "$edition" "$name" "$work/$name/input"; done
  compare "$name"
  count=$((count + 1))
done < <(grep '^[a-z]' "$table")

[ "$count" -gt 0 ] || fail "no sessions in $sessions"
echo "$count games alike; Linux $((linux_ns / 1000000)) ms, Windows under wine $((windows_ns / 1000000)) ms"
