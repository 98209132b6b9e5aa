#!/usr/bin/env bash
# Runs a command with wine set up in a private prefix made for this run and
# removed after it: HOME and WINEPREFIX in a temporary folder, no X display,
# wine's own messages off. One wineserver serves the whole run and is stopped
# at its end; wine run by anyone else on the machine is left alone.
#   with_wine_prefix.sh COMMAND [ARGUMENT...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
for tool in wine wineboot wineserver; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (Debian packages wine and wine64)" >&2; exit 1; }
done

root=$(mktemp -d "${TMPDIR:-/tmp}/vantaris-wine.XXXXXX")
export HOME=$root/home
export WINEPREFIX=$HOME/.wine
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and wine would offer to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
stop() {
  # -k and -w reach only the wineserver of this WINEPREFIX.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$root"
}
trap stop EXIT
# Stopped from outside, the run still stops its wineserver and removes the prefix.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

wineserver -p
wineboot -i >/dev/null 2>&1
status=0
"$@" || status=$?
exit "$status"
