#!/usr/bin/env bash
# The ladder check fails where it must: on a copy of src/, each planted fault
# must be reported, and the untouched copy must pass.
#   ladder_catches.sh SOURCE_ROOT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$root/src" "$work/tree/src"
}
expect() {  # expect pass|fail DESCRIPTION
  if "$here/check_ladder.sh" "$work/tree" >"$work/out" 2>&1; then result=pass; else result=fail; fi
  if [ "$result" != "$1" ]; then
    echo "ladder check gave $result, not $1, for: $2" >&2
    cat "$work/out" >&2
    exit 1
  fi
}

fresh
expect pass "the tree as it is"

fresh
echo '#include "app/program.hpp"' >>"$work/tree/src/game/console/screen.cpp"
expect fail "the game including the program"

fresh
echo '#include "plain/plain.hpp"' >>"$work/tree/src/frontends/terminal/terminal.hpp"
expect fail "one front end including another"

fresh
echo '#include "common/front_end.hpp"' >>"$work/tree/src/systems/posix/posix_files.cpp"
expect fail "a system layer including the front ends' shared folder"

fresh
mkdir "$work/tree/src/game/extra" && touch "$work/tree/src/game/extra/extra.cpp"
expect fail "a source folder that is not on the ladder"

fresh
rm -r "$work/tree/src/game/save"
expect fail "a folder of the ladder gone"

fresh
mkdir "$work/tree/stray" && touch "$work/tree/stray/stray.cpp"
expect fail "sources outside src/"

echo "the ladder check catches every planted fault"
