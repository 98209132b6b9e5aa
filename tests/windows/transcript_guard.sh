#!/usr/bin/env bash
# The transcript guard of the Windows edition under wine: a transcript file
# that is the saved game, whatever route its name takes there (a short
# folder name, the \\?\ and \\.\ prefixes, a link to the folder, a hard
# link), is refused before the game starts, and a saved game that opening it
# created is removed again; another file is still accepted. Run inside
# with_wine_prefix.sh.
#   transcript_guard.sh WINDOWS_EXE
set -euo pipefail
exe=$(realpath "$1")
# shellcheck source=wine_common.sh
source "$(dirname "$0")/wine_common.sh"

# Each route in a fresh folder with a long name: SETUP (in bash), the
# transcript NAME (read in bash, so that $long, $short and $folder are the
# folder's own), refused (2) or not (0).
routes=(
  ":VANTADAT:2"
  ":.\\VANTADAT:2"
  ':..\\$short\\VANTADAT:2'
  ':\\\\?\\$folder\\VANTADAT:2'
  ':\\\\.\\$folder\\VANTADAT:2'
  'ln -s . j:j\\VANTADAT:2'
  'ln -s "$PWD" j:j\\VANTADAT:2'
  'echo a saved game >VANTADAT && ln VANTADAT hard.log:hard.log:2'
  'echo a saved game >VANTADAT:\\\\?\\$folder\\VANTADAT:2'
  ':other.log:0'
  'ln -s . j:j\\other.log:0'
)
number=0
for route in "${routes[@]}"; do
  IFS=: read -r setup name expected <<<"$route"
  number=$((number + 1))
  long=$work/route-$number-with-a-long-name
  mkdir "$long" && cd "$long"
  [ -z "$setup" ] || eval "$setup"
  folder=$(winepath -w "$PWD")
  short=$(winepath -s "$folder")
  short=${short##*[\\/]}
  eval "name=\"$name\""
  before=$(find . -printf '%y %p %l\n' | sort)
  saved=$(cat VANTADAT 2>/dev/null || true)
  status=0
  wine "$exe" --transcript "$name" </dev/null >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = "$expected" ] || fail "$setup; --transcript $name: exit status $status, expected $expected: $(cat "$work/err")"
  if [ "$expected" = 2 ]; then
    [ "$(tr -d '\r' <"$work/err")" = "vantaris: the transcript file '$name' is the saved game VANTADAT, which SAVE replaces" ] ||
      fail "$setup; --transcript $name says '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "$setup; --transcript $name started the game"
    after=$(find . -printf '%y %p %l\n' | sort)
    [ "$after" = "$before" ] || fail "$setup; --transcript $name left the folder as: $after"
    [ "$(cat VANTADAT 2>/dev/null || true)" = "$saved" ] || fail "$setup; --transcript $name wrote into the saved game"
  else
    [ ! -e VANTADAT ] || fail "$setup; --transcript $name created the saved game"
    cmp -s "$work/out" "${name//\\//}" || fail "$setup; --transcript $name did not get the transcript"
  fi
  cd "$work"
done
echo "transcript guard as expected"
