#!/usr/bin/env bash
# Start-up in a real terminal: each game on a fresh pseudo-terminal of 80x25
# (TERM=xterm-256color, or PTY_RUN_TERM when set) from its start to its first
# prompt, then QUIT and Y typed and its end, against a trivial C++ program
# that prints one line on the same kind of pty, linked as usual and as a
# static PIE. Runs alternate, one of each in turn; prints the medians and
# their ratios to the usual trivial program; then the same through pipes
# (plain mode, QUIT and Y on standard input), medians as well, beside
# startup_ratio.sh, which sums its rounds.
#   pty_startup_ratio.sh [RUNS] [GAME...]
# RUNS defaults to 1000 of each, GAME to build/vantaris (best a Release
# build) and build-static/vantaris when it exists.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=1000
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
games=("$@")
if [ ${#games[@]} -eq 0 ]; then
  games=("$here/../build/vantaris")
  [ -x "$here/../build-static/vantaris" ] && games+=("$here/../build-static/vantaris")
fi
for i in "${!games[@]}"; do games[$i]=$(realpath "${games[$i]}"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cxx=${CXX:-c++}
"$cxx" -O2 -o "$work/pty_run" "$here/pty_run.cpp"
"$cxx" -O2 -o "$work/one_line" "$here/one_line.cpp"
trivial=("$work/one_line")
if "$cxx" -O2 -static-pie -o "$work/one_line_static" "$here/one_line.cpp" 2>/dev/null; then
  trivial=("$work/one_line_static" "$work/one_line")
fi

# Each game must reach its first prompt and end on QUIT and Y, or the
# figures mean nothing.
printf 'QUIT\nY\n' >"$work/keys"
for game in "${games[@]}"; do
  (cd "$work" && PTY_RUN_QUIET_MS=50 "$work/pty_run" play "$work/keys" "$game" | grep -q "YOUR ACTION?") ||
    { echo "$game did not show its first prompt on a pty" >&2; exit 1; }
done

cd "$work"
"$work/pty_run" startup "$runs" "${games[@]}" "${trivial[@]}"
"$work/pty_run" startup-pipe "$runs" "${games[@]}" "${trivial[@]}"
