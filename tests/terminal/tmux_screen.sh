#!/usr/bin/env bash
# Plays the game in a real terminal: detached tmux sessions of 80x25 on a
# private server. Types keys into the pane, compares the pane with expected
# screens row by row, and checks each way of ending: the exit status, the
# terminal's modes given back, and the game's last rows left on the terminal.
#   tmux_screen.sh GAME SCREENS
set -euo pipefail
game=$1
screens=$2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tmux_common.sh
source "$here/tmux_common.sh"

# start SESSION: runs the game in a fresh pane of its own, in an empty directory.
start() {
  mkdir "$work/$1"
  "${tmux_cmd[@]}" new-session -d -x 80 -y 25 -s "$1" "$here/in_pane.sh" "$game" "$work/$1"
}

# A game played to QUIT: editing keys, turns that scroll, resizing.
start play
expect_screen play first.screen 14 24
keys play QQ
expect_row play 24 "YOUR ACTION? QQ"
# A lone Esc counts at once, not after the usual wait for a key sequence.
before=$(date +%s%N)
keys play Escape
expect_screen play first.screen 14 24
(($(date +%s%N) - before < 500000000)) || fail "play: Esc took more than half a second to take effect"
keys play EXY BSpace Left
expect_row play 24 "YOUR ACTION? E"
keys play Enter
expect_screen play bathroom.screen 14 24
keys play I Enter
expect_screen play inventory.screen 14 24
"${tmux_cmd[@]}" resize-window -t play -x 60 -y 20
expect_screen play too_small.screen 1 1
"${tmux_cmd[@]}" resize-window -t play -x 80 -y 24
expect_screen play inventory_24_rows.screen 14 24
"${tmux_cmd[@]}" resize-window -t play -x 80 -y 25
expect_screen play inventory.screen 14 24
keys play QUIT Enter Y Enter
expect_end play 0
expect_screen play quit.screen 1 24

play_elevator elevator

# A terminal that cannot place its cursor gets the transcript instead.
printf '#!/bin/sh\nTERM=dumb exec "%s"\n' "$game" >"$work/dumb_game"
chmod +x "$work/dumb_game"
drawn_game=$game
game=$work/dumb_game
start dumb
game=$drawn_game
pane_has() { pane "$1" | grep -qxF -- "$2"; }
eventually pane_has dumb "YOU ARE IN A DETENTION CELL" || fail "dumb: no transcript of the first location"
keys dumb E Enter
eventually pane_has dumb "YOU ARE IN A SMALL BATHROOM" || fail "dumb: no transcript of the move"
keys dumb QUIT Enter Y Enter
expect_end dumb 0
pane_has dumb "YOU HAVE FAILED !!  TOUGH LUCK." || fail "dumb: no transcript of the ending"

# Ctrl-C while a command is being typed: SIGINT from the terminal.
start interrupt
expect_screen interrupt first.screen 14 24
keys interrupt GE
expect_row interrupt 24 "YOUR ACTION? GE"
keys interrupt C-c
expect_end interrupt 130
expect_screen interrupt interrupted.screen 1 25

# SIGTERM and SIGHUP sent to the pane's processes, as a shell passes them on.
for signal in TERM:143 HUP:129; do
  session=${signal%:*}
  start "$session"
  expect_screen "$session" first.screen 14 24
  kill "-${signal%:*}" -- "-$("${tmux_cmd[@]}" display-message -p -t "$session" '#{pane_pid}')"
  expect_end "$session" "${signal#*:}"
  expect_screen "$session" first.screen 1 25
done

# Below the game's screen, where the terminal has a row there, the first
# hint until the first Enter, again after a resize or a Ctrl-L while it is
# still due; nothing of the game moves. Text another program writes on the
# terminal goes with a Ctrl-L.
hint="Type commands in capitals, such as N or I. vantaris --help tells how to play."
start_sized() {
  mkdir "$work/$1"
  "${tmux_cmd[@]}" new-session -d -x "$2" -y "$3" -s "$1" "$here/in_pane.sh" "$game" "$work/$1"
}
# The pane's rows 1-25 show SCREEN with the cursor at COLUMN,ROW, row 26 reads
# BELOW, and the rows after it are blank.
shows_above() {
  local session=$1 screen=$2 column=$3 row=$4 below=$5 rows
  rows=$(pane "$session")
  [ "$(head -n 25 <<<"$rows")" = "$(cat "$screens/$screen")" ] &&
    [ "$(sed -n 26p <<<"$rows")" = "$below" ] &&
    [ -z "$(sed -n '27,$p' <<<"$rows" | tr -d ' \n')" ] &&
    [ "$(cursor "$session")" = "$((column - 1)),$((row - 1))" ]
}
expect_above() {
  eventually shows_above "$@" || {
    pane "$1" | cat -n >&2
    fail "$1: the pane does not show $2 above '$5', cursor at $(cursor "$1") (from 0)"
  }
}
# Writes TEXT on the pane's terminal, as wall does, and waits to see it there.
written_from_outside() {
  printf '\r\n%s\r\n' "$2" >"$("${tmux_cmd[@]}" display-message -p -t "$1" '#{pane_tty}')"
  eventually pane_has "$1" "$2" || fail "$1: the text written from outside does not show"
}
for size in 80x26 100x30; do
  session=hint$size
  start_sized "$session" "${size%x*}" "${size#*x}"
  expect_above "$session" first.screen 14 24 "$hint"
  written_from_outside "$session" 'Broadcast message from root: going down'
  keys "$session" C-l
  expect_above "$session" first.screen 14 24 "$hint"
  "${tmux_cmd[@]}" resize-window -t "$session" -x 80 -y 25
  expect_screen "$session" first.screen 14 24
  "${tmux_cmd[@]}" resize-window -t "$session" -x "${size%x*}" -y "${size#*x}"
  expect_above "$session" first.screen 14 24 "$hint"
  keys "$session" E Enter
  expect_above "$session" bathroom.screen 14 24 ""
  written_from_outside "$session" 'Broadcast message from root'
  keys "$session" C-l
  expect_above "$session" bathroom.screen 14 24 ""
  keys "$session" QUIT Enter Y Enter
  expect_end "$session" 0
done
for size in 80x25 80x24; do
  session=nohint$size
  start_sized "$session" "${size%x*}" "${size#*x}"
  if [ "$size" = 80x25 ]; then
    expect_screen "$session" first.screen 14 24
  else
    expect_row "$session" 24 "YOUR ACTION?"
    sleep 0.2
    ! pane "$session" | grep -qF "$hint" || fail "$session: the hint is shown"
  fi
  keys "$session" QUIT Enter Y Enter
  expect_end "$session" 0
done

# Plain mode on a terminal takes Ctrl-L for a key it ignores.
printf '#!/bin/sh\nexec "%s" --plain\n' "$drawn_game" >"$work/plain_game"
chmod +x "$work/plain_game"
game=$work/plain_game
start plainredraw
game=$drawn_game
eventually pane_has plainredraw "YOUR ACTION?" || fail "plainredraw: no prompt"
keys plainredraw GE C-l T
expect_row plainredraw "$(($(cursor plainredraw | cut -d, -f2) + 1))" "YOUR ACTION? GET"
keys plainredraw BSpace BSpace BSpace QUIT Enter Y Enter
expect_end plainredraw 0

# The terminal itself goes away (its window is closed): the game finds the
# end of its input and stops at once, with nothing left to show it on.
start vanish
expect_screen vanish first.screen 14 24
"${tmux_cmd[@]}" kill-session -t vanish
eventually test -s "$work/vanish/status" || fail "vanish: the game did not end"
[ "$(cat "$work/vanish/status")" = 0 ] || fail "vanish: exit status $(cat "$work/vanish/status"), expected 0"

echo "terminal sessions as expected"
