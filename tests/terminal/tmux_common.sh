# What the tests that play the game in tmux share; sourced, not run. Sets up
# a private tmux server in a temporary folder that goes away with the test,
# together with every pane's waiting process.
#   work        the temporary folder; one subfolder per session
#   tmux_cmd    tmux on the private server
#   fail, eventually, cursor, pane, keys, shows, expect_screen, row_reads,
#   expect_row, expect_end, play_elevator

if ! command -v tmux >/dev/null; then
  echo "tmux is not installed; this test needs it (Debian package tmux)" >&2
  exit 1
fi

work=$(mktemp -d)
tmux_cmd=(tmux -S "$work/socket" -f "$work/tmux.conf")
cleanup() {
  local waiter
  for waiter in "$work"/*/waiter.pid; do
    [ -f "$waiter" ] && kill "$(cat "$waiter")" 2>/dev/null
  done
  "${tmux_cmd[@]}" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cat >"$work/tmux.conf" <<'CONF'
set -g status off
set -g default-terminal screen
set -g history-limit 5000
CONF

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits for a condition, trying it every 20 ms: up to five seconds, or as
# many as the script set in eventually_seconds before sourcing this.
eventually() {
  local tries
  for ((tries = 0; tries < ${eventually_seconds:-5} * 50; tries++)); do
    "$@" && return 0
    sleep 0.02
  done
  return 1
}

# The cursor of SESSION's pane as X,Y, counted from 0.
cursor() { "${tmux_cmd[@]}" display-message -p -t "$1" '#{cursor_x},#{cursor_y}'; }

# The visible rows of SESSION's pane.
pane() { "${tmux_cmd[@]}" capture-pane -p -t "$1"; }

keys() {
  local session=$1
  shift
  "${tmux_cmd[@]}" send-keys -t "$session" "$@"
}

# The pane shows the screen file SCREEN (in the folder $screens), row by row,
# with the cursor at COLUMN,ROW (counted from 1).
shows() {
  local session=$1 screen=$2 column=$3 row=$4
  pane "$session" | cmp -s - "$screens/$screen" &&
    [ "$(cursor "$session")" = "$((column - 1)),$((row - 1))" ]
}

expect_screen() {
  local session=$1 screen=$2 column=$3 row=$4
  if ! eventually shows "$@"; then
    diff -u "$screens/$screen" <(pane "$session") >&2 || true
    echo "cursor at $(cursor "$session") (from 0), expected $((column - 1)),$((row - 1))" >&2
    fail "$session: the pane does not show $screen"
  fi
}

row_reads() { [ "$(pane "$1" | sed -n "$2p")" = "$3" ]; }

expect_row() {
  local session=$1 row=$2 text=$3
  eventually row_reads "$@" || fail "$session: row $row reads '$(pane "$session" | sed -n "${row}p")', expected '$text'"
}

# The game has ended with STATUS and given the terminal back in its modes.
expect_end() {
  local session=$1 status=$2
  eventually test -s "$work/$session/status" || fail "$session: the game did not end"
  [ "$(cat "$work/$session/status")" = "$status" ] ||
    fail "$session: exit status $(cat "$work/$session/status"), expected $status"
  cmp -s "$work/$session/modes.before" "$work/$session/modes.after" ||
    fail "$session: the terminal's modes were not restored"
}

# The elevator's question: the location is drawn again in the middle of the
# turn, now with the car's door closed, and the answer is typed at row 8. A
# saved game puts the player in the car with the translator. The caller's
# start() runs the game in the session.
play_elevator() {
  local session=$1
  start "$session"
  cp "$(dirname "${BASH_SOURCE[0]}")/elevator.saved" "$work/$session/VANTADAT"
  expect_screen "$session" first.screen 14 24
  keys "$session" LOAD Enter Enter
  expect_row "$session" 1 "YOU ARE IN AN ELEVATOR"
  keys "$session" "TURN HAND" Enter
  expect_screen "$session" elevator_question.screen 3 8
  keys "$session" REPAIR
  expect_row "$session" 8 "? REPAIR"
  keys "$session" Enter
  expect_screen "$session" elevator_answered.screen 14 24
  keys "$session" QUIT Enter Y Enter
  expect_end "$session" 0
}
