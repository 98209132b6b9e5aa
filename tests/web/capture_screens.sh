#!/usr/bin/env bash
# Writes the native terminal edition's screens that the browser tests compare
# with and that tests/terminal/screens does not hold: the game is played in an
# 80x25 tmux pane with the first lines of the winning game typed into it, and
# the pane is captured with the cursor's place (the last line, "row,column",
# counted from 1). Run it again only when the game's texts change.
#   capture_screens.sh GAME
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
winning=$here/../e2e/sessions/winning_escape.in

work=$(mktemp -d)
tmux_cmd=(tmux -S "$work/socket" -f /dev/null)
trap '"${tmux_cmd[@]}" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# capture NAME LINES: the screen after LINES lines of the winning game.
capture() {
  local name=$1 lines=$2 line
  mkdir "$work/$name"
  # The shell stays after the game, so that the pane keeps its last screen.
  "${tmux_cmd[@]}" new-session -d -x 80 -y 25 -s "$name" \
    "cd '$work/$name' && '$game'; exec sleep 60"
  "${tmux_cmd[@]}" set-option -t "$name" status off >/dev/null
  sleep 0.5
  while IFS= read -r line; do
    "${tmux_cmd[@]}" send-keys -t "$name" -l "$line"
    "${tmux_cmd[@]}" send-keys -t "$name" Enter
    sleep 0.05
  done < <(head -n "$lines" "$winning")
  sleep 0.5
  {
    "${tmux_cmd[@]}" capture-pane -p -t "$name"
    "${tmux_cmd[@]}" display-message -p -t "$name" '#{e|+:#{cursor_y},1},#{e|+:#{cursor_x},1}'
  } >"$here/screens/$name.screen"
}

capture wrapped_list 179
capture winning "$(wc -l <"$winning")"
echo "screens written to $here/screens"
