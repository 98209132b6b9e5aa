#!/usr/bin/env bash
# --wait-at-end in a real terminal: once the game has ended on its own, the
# row below its last rows asks for a key and the program waits for one (Ctrl-C
# is a key like any other then); a stop by a signal ends it at once, during
# the game or while the prompt waits.
#   tmux_wait_at_end.sh GAME
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tmux_common.sh
source "$here/tmux_common.sh"

waiting_game=$work/waiting_game
printf '#!/bin/sh\nexec "%s" --wait-at-end\n' "$game" >"$waiting_game"
chmod +x "$waiting_game"

start() {
  mkdir "$work/$1"
  "${tmux_cmd[@]}" new-session -d -x 80 -y 25 -s "$1" "$here/in_pane.sh" "$waiting_game" "$work/$1"
}

prompt_below_ending() {
  local rows
  rows=$(pane "$1")
  grep -A1 -x 'YOU HAVE FAILED !!  TOUGH LUCK\.' <<<"$rows" | tail -n 1 | grep -qx 'Press a key to close\.'
}

start ended
expect_row ended 24 "YOUR ACTION?"
keys ended QUIT Enter
expect_row ended 24 "DO YOU WANT TO QUIT?"
keys ended Y Enter
eventually prompt_below_ending ended || fail "ended: no prompt below the game's last rows"$'\n'"$(pane ended)"
sleep 0.3
[ ! -e "$work/ended/status" ] || fail "ended: the program did not wait for a key"
keys ended C-c
expect_end ended 0

start stopped
expect_row stopped 24 "YOUR ACTION?"
keys stopped C-c
expect_end stopped 130
! pane stopped | grep -q 'Press a key' || fail "stopped: a stop asked for a key"

# A termination signal while the prompt waits for a key ends the program at
# once, with the terminal given back, in the drawn screen and in plain mode.
printf '#!/bin/sh\nexec "%s" --plain --wait-at-end\n' "$game" >"$work/waiting_plain_game"
chmod +x "$work/waiting_plain_game"
drawn_game=$waiting_game
pane_has() { pane "$1" | grep -qxF -- "$2"; }
game_pid() { ps -o pid= --ppid "$("${tmux_cmd[@]}" display-message -p -t "$1" '#{pane_pid}')" | tr -d ' '; }
for mode in drawn plain; do
  [ "$mode" = plain ] && waiting_game=$work/waiting_plain_game
  for signal in HUP:129 INT:130 QUIT:131 TERM:143; do
    session=$mode${signal%:*}
    start "$session"
    eventually pane_has "$session" "YOUR ACTION?" || fail "$session: no prompt"
    keys "$session" QUIT Enter
    eventually pane_has "$session" "DO YOU WANT TO QUIT?" || fail "$session: no question"
    keys "$session" Y Enter
    eventually prompt_below_ending "$session" || fail "$session: no prompt below the game's last rows"
    kill "-${signal%:*}" "$(game_pid "$session")"
    expect_end "$session" "${signal#*:}"
  done
done
waiting_game=$drawn_game

echo "--wait-at-end waits for a key after the game, not after a stop"
