#!/usr/bin/env bash
# The source folders under src/ form a ladder: a file may include headers
# from its own folder and from folders on lower rungs, never from one on its
# own rung or above. Each group (game, systems, frontends) is one include
# root, so an include names a folder by its last part ("console/...",
# "common/..."); app/ is included from src/ itself. Prints every include that
# breaks the rule and fails if there is one, or if the tree is not laid out
# as the ladder says.
#   check_ladder.sh SOURCE_ROOT
set -euo pipefail
src=$1/src

# Rungs from the bottom up; folders on one rung do not include each other.
declare -A rung=(
  [game/console]=0
  [game/world]=1
  [game/core]=2
  [game/actions]=3 [game/save]=3
  [game/loop]=4
  [frontends/common]=5 [systems/posix]=5 [systems/windows]=5
  [frontends/plain]=6 [frontends/terminal]=6 [frontends/web]=6 [frontends/winconsole]=6
  [app]=7
)
# The folder an include's first part names.
declare -A home=()
for folder in "${!rung[@]}"; do home[${folder##*/}]=$folder; done

broken=0
for folder in "${!rung[@]}"; do
  if [ ! -d "$src/$folder" ]; then
    echo "src/$folder/ is on the ladder but missing" >&2
    broken=1
    continue
  fi
  while IFS=: read -r file line included; do
    target=${home[${included%%/*}]-}
    [ "$target" = "$folder" ] && continue
    if [ -z "$target" ]; then
      echo "$file:$line: includes \"$included\", which is not on the ladder" >&2
      broken=1
    elif [ "${rung[$target]}" -ge "${rung[$folder]}" ]; then
      echo "$file:$line: $folder/ includes \"$included\" from $target/, which is not below it" >&2
      broken=1
    fi
  done < <(grep -rnoE --include='*.cpp' --include='*.hpp' '^#include "[^"]+/[^"]+"' "$src/$folder" |
           sed -E 's/#include "([^"]+)"/\1/')
done

# Every folder under src/ that holds sources is on the ladder, and no source
# lies outside src/ but the tests, the fuzzers and the benchmarks.
while IFS= read -r dir; do
  folder=${dir#"$src"/}
  if compgen -G "$dir/*.[ch]pp" >/dev/null && [ -z "${rung[$folder]+set}" ]; then
    echo "src/$folder/ holds sources but is not on the ladder" >&2
    broken=1
  fi
done < <(find "$src" -mindepth 1 -type d)
for dir in "$1"/*/; do
  name=$(basename "$dir")
  case $name in src | tests | bench | fuzz | build* | node_modules) continue ;; esac
  if [ -n "$(find "$dir" -name '*.[ch]pp' -print -quit)" ]; then
    echo "$name/ holds sources outside src/" >&2
    broken=1
  fi
done

[ "$broken" = 0 ] && echo "every include points down the ladder"
exit "$broken"
