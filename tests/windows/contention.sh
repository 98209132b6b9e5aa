#!/usr/bin/env bash
# Saved games under contention in the Windows edition, under wine: two games
# in one folder save 200 times each while a third loads 200 times, as copies
# started from the Start-menu entry share one folder. Every SAVE succeeds,
# no LOAD finds a damaged file, and no temporary file is left. Run inside
# with_wine_prefix.sh.
#   contention.sh WINDOWS_EXE [TIMES]
set -euo pipefail
exe=$(realpath "$1")
times=${2:-200}
# shellcheck source=wine_common.sh
source "$(dirname "$0")/wine_common.sh"

cd "$work"
mkdir folder
repeat() { for ((i = 0; i < times; i++)); do printf '%s' "$1"; done; }
{ repeat $'SAVE\n\n'; printf 'QUIT\nY\n'; } >saves
{ repeat $'LOAD\n\n'; printf 'QUIT\nY\n'; } >loads
(cd folder && printf 'SAVE\n\nQUIT\nY\n' | wine "$exe" >/dev/null)
[ -s folder/VANTADAT ] || fail "the first SAVE wrote nothing"

(cd folder && wine "$exe" <../saves >../saver1.out) &
first=$!
(cd folder && wine "$exe" <../saves >../saver2.out) &
second=$!
(cd folder && wine "$exe" <../loads >../loader.out) &
loader=$!
for job in "$first" "$second" "$loader"; do
  wait "$job" || fail "a game under contention ended with status $?"
done

failed=$(cat saver1.out saver2.out | tr -d '\r' | grep -c '^Error' || true)
saves=$(cat saver1.out saver2.out | tr -d '\r' | grep -c '^YOUR ACTION? SAVE$' || true)
[ "$saves" = $((2 * times)) ] || fail "$saves SAVEs were made, expected $((2 * times))"
loaded=$(tr -d '\r' <loader.out | grep -c '^YOUR ACTION? LOAD$' || true)
[ "$loaded" = "$times" ] || fail "$loaded LOADs were made, expected $times"
damaged=$(tr -d '\r' <loader.out | grep -c -e '^Error' -e 'DAMAGED' || true)
leftover=$(find folder -name '*.tmp' | wc -l)
echo "$failed of $saves SAVEs failed, $damaged of $loaded LOADs failed, $leftover temporary files left"
[ "$failed" = 0 ] || fail "SAVE failed under contention: $(cat saver1.out saver2.out | tr -d '\r' | grep '^Error' | sort | uniq -c)"
[ "$damaged" = 0 ] || fail "LOAD failed under contention: $(tr -d '\r' <loader.out | grep -e '^Error' -e DAMAGED | sort | uniq -c)"
[ "$leftover" = 0 ] || fail "temporary files were left: $(find folder -name '*.tmp')"
echo "saved games under contention as expected"
