#!/usr/bin/env bash
# How much the game's start-up adds to starting a process at all. Times runs
# of the game in plain mode, typed QUIT and Y (start-up, the first prompt and
# the shortest ending), against runs of a trivial C++ program that prints one
# line, in alternating rounds so that both meet the same machine load, and
# prints the ratio of their times.
#   startup_ratio.sh [GAME] [RUNS]
# GAME defaults to build/vantaris (best a Release build), RUNS to 2000 of each.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/vantaris}")
runs=${2:-2000}
rounds=10
per_round=$(((runs + rounds - 1) / rounds))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CXX:-c++}" -O2 -o "$work/one_line" "$here/one_line.cpp"
printf 'QUIT\nY\n' >"$work/input"
cd "$work"

# Both must do what is timed, or the figures mean nothing.
"$game" <input | grep -q "YOU HAVE FAILED !!  TOUGH LUCK." || { echo "$game did not play to the end" >&2; exit 1; }
[ "$(./one_line)" = "ONE LINE" ] || { echo "the trivial program failed" >&2; exit 1; }

# Nanoseconds for COUNT runs of PROGRAM.
time_runs() {
  local program=$1 count=$2 start i
  start=$(date +%s%N)
  for ((i = 0; i < count; i++)); do "$program" <input >/dev/null; done
  echo $(($(date +%s%N) - start))
}

time_runs "$game" 50 >/dev/null  # warm the caches
time_runs ./one_line 50 >/dev/null
game_ns=0
trivial_ns=0
for ((round = 0; round < rounds; round++)); do
  game_ns=$((game_ns + $(time_runs "$game" "$per_round")))
  trivial_ns=$((trivial_ns + $(time_runs ./one_line "$per_round")))
done

total=$((per_round * rounds))
awk -v g="$game_ns" -v t="$trivial_ns" -v n="$total" 'BEGIN {
  printf "game (plain, QUIT Y): %8.1f us per run\n", g / n / 1000
  printf "trivial C++ program:  %8.1f us per run\n", t / n / 1000
  printf "ratio: %.2f (%d runs of each)\n", g / t, n
}'
