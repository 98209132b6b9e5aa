# What the tests that play the game in tmux share; sourced, not run. Sets up
# a private tmux server in a temporary folder that goes away with the test,
# together with every pane's waiting process.
#   work        the temporary folder; one subfolder per session
#   tmux_cmd    tmux on the private server
#   fail, eventually, cursor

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

# Waits up to five seconds for a condition, trying it every 20 ms.
eventually() {
  local tries
  for ((tries = 0; tries < 250; tries++)); do
    "$@" && return 0
    sleep 0.02
  done
  return 1
}

# The cursor of SESSION's pane as X,Y, counted from 0.
cursor() { "${tmux_cmd[@]}" display-message -p -t "$1" '#{cursor_x},#{cursor_y}'; }
