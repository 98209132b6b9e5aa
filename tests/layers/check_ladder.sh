#!/usr/bin/env bash
# The source folders form a ladder: a file may include headers from its own
# folder and from folders on lower rungs, never from one on its own rung or
# above. Prints every include that breaks the rule and fails if there is one.
#   check_ladder.sh SOURCE_ROOT
set -euo pipefail
root=$1

# Rungs from the bottom up; folders on one rung do not include each other.
declare -A rung=(
  [console]=0
  [world]=1
  [core]=2
  [actions]=3 [save]=3
  [loop]=4
  [frontend]=5 [posix]=5 [windows]=5
  [plain]=6 [terminal]=6 [web]=6 [winconsole]=6
  [app]=7
)

broken=0
for folder in "${!rung[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS=: read -r file line included; do
    target=${included%%/*}
    [ "$target" = "$folder" ] && continue
    if [ -z "${rung[$target]+set}" ]; then
      echo "$file:$line: includes \"$included\" from $target/, which is not on the ladder" >&2
      broken=1
    elif [ "${rung[$target]}" -ge "${rung[$folder]}" ]; then
      echo "$file:$line: $folder/ includes \"$included\" from $target/, which is not below it" >&2
      broken=1
    fi
  done < <(grep -rnoE --include='*.cpp' --include='*.hpp' '^#include "[^"]+/[^"]+"' "$root/$folder" |
           sed -E 's/#include "([^"]+)"/\1/')
done

# Every source folder is on the ladder.
for dir in "$root"/*/; do
  name=$(basename "$dir")
  case $name in tests | bench | fuzz | build* | debian | doc | cmake) continue ;; esac
  if compgen -G "$dir*.[ch]pp" >/dev/null && [ -z "${rung[$name]+set}" ]; then
    echo "$name/ holds sources but is not on the ladder" >&2
    broken=1
  fi
done

[ "$broken" = 0 ] && echo "every include points down the ladder"
exit "$broken"
