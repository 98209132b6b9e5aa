#!/usr/bin/env bash
# Plain mode on a real terminal, and the transcript file of a game drawn on
# one, against the transcript a pipe gets for the same keys. Detached tmux
# sessions of 80x25 on a private server.
#   transcripts.sh GAME
# - Plain mode on a terminal (TERM=dumb, and --plain): before each line is
#   typed, the pane and its history read exactly as the piped transcript of
#   the keys so far, prompt included, with the cursor after the prompt;
#   typed characters appear once, Backspace takes one back; stop signals
#   leave the terminal's modes as they were.
# - --transcript FILE with the drawn screen: at every wait the file holds the
#   piped transcript's finished lines, appended to what it held before.
# - A typed line that wraps, taken back with Backspace or Esc.
# - A transcript file whose reader has gone: the game goes on, exits with 74.
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tmux_common.sh
source "$here/tmux_common.sh"

# start SESSION COMMAND...: runs the command in a fresh pane, in an empty directory.
start() {
  local session=$1
  shift
  mkdir "$work/$session"
  printf '#!/bin/sh\nexec %s\n' "$*" >"$work/$session.sh"
  chmod +x "$work/$session.sh"
  "${tmux_cmd[@]}" new-session -d -x 80 -y 25 -s "$session" "$here/in_pane.sh" "$work/$session.sh" "$work/$session"
}

# The pane with its history, blank rows at the end left out.
pane() {
  "${tmux_cmd[@]}" capture-pane -p -S - -t "$1" |
    awk '{ row[NR] = $0 } END { n = NR; while (n > 0 && row[n] == "") n--; for (i = 1; i <= n; i++) print row[i] }'
}
last_row() { pane "$1" | tail -n 1; }
# (functions, so that eventually looks again each time)
last_row_is() { [ "$(last_row "$1")" = "$2" ]; }
cursor_is() { [ "$(cursor "$1")" = "$2" ]; }

# The transcript a pipe gets for BYTES, in an empty directory of its own.
piped() {
  local dir
  dir=$(mktemp -d "$work/piped.XXXXXX")
  printf '%b' "$1" | (cd "$dir" && "$game")
}

# One game's keys, a step to each wait checked: as tmux sends them, and the
# bytes a pipe gets for them. Backspace is DEL, Enter a line end.
tmux_steps=("E Enter" "I X BSpace Enter" "LOAD Enter" "Enter" "QUIT Enter" "N Enter" "QUIT Enter" "Y Enter")
byte_steps=('E\n' 'IX\177\n' 'LOAD\n' '\n' 'QUIT\n' 'N\n' 'QUIT\n' 'Y\n')

# The pane reads as EXPECTED, the cursor just after its last row.
pane_is() {
  local session=$1 expected=$2
  [ "$(pane "$session")" = "$expected" ] || return 1
  local rows
  rows=$(printf '%s\n' "$expected" | wc -l)
  local last=${expected##*$'\n'}
  # the pane's rows scroll once the transcript is taller than the pane
  ((rows > 25)) && rows=25
  [ "$(cursor "$session")" = "$((${#last} + 1)),$((rows - 1))" ]
}

expect_pane() {
  local session=$1 expected=$2 what=$3
  if ! eventually pane_is "$session" "$expected"; then
    diff -u <(printf '%s\n' "$expected") <(pane "$session") >&2 || true
    echo "cursor at $(cursor "$session") (from 0)" >&2
    fail "$session: $what"
  fi
}

plain_on_terminal() {
  local session=$1
  shift
  start "$session" "$@"
  local typed='' i
  for i in "${!tmux_steps[@]}"; do
    expect_pane "$session" "$(piped "$typed")" "before step $((i + 1)) the pane is not the piped transcript"
    # shellcheck disable=SC2086  # one word a key
    "${tmux_cmd[@]}" send-keys -t "$session" ${tmux_steps[$i]}
    typed+=${byte_steps[$i]}
  done
  expect_end "$session" 0
  [ "$(pane "$session")" = "$(piped "$typed")" ] || fail "$session: the pane at the end is not the piped transcript"
}

plain_on_terminal dumb "env TERM=dumb '$game'"
plain_on_terminal plain "'$game' --plain"

# While a line is typed: each character once, Backspace takes one back.
start typing "env TERM=dumb '$game'"
expect_pane typing "$(piped '')" "no prompt before the first key"
"${tmux_cmd[@]}" send-keys -t typing GE
eventually last_row_is typing "YOUR ACTION? GE" || fail "typing: row reads '$(last_row typing)'"
"${tmux_cmd[@]}" send-keys -t typing BSpace
eventually last_row_is typing "YOUR ACTION? G" || fail "typing: Backspace left '$(last_row typing)'"
eventually cursor_is typing 14,6 || fail "typing: cursor at $(cursor typing) after Backspace"
# A lone Esc takes back the whole line at once, not at the next key.
"${tmux_cmd[@]}" send-keys -t typing ET Escape
# (the cells it blanked may hold written blanks, which the pane keeps)
row_without_blanks() { [ "$(last_row typing | sed 's/ *$//')" = "$1" ]; }
eventually row_without_blanks "YOUR ACTION?" || fail "typing: Esc left '$(last_row typing)'"
eventually cursor_is typing 13,6 || fail "typing: cursor at $(cursor typing) after Esc"
"${tmux_cmd[@]}" send-keys -t typing G
eventually row_without_blanks "YOUR ACTION? G" || fail "typing: after Esc the row reads '$(last_row typing)'"
# Ctrl-C, SIGTERM and SIGHUP end it and leave the terminal's modes as they were.
"${tmux_cmd[@]}" send-keys -t typing C-c
expect_end typing 130
for signal in TERM:143 HUP:129; do
  session=${signal%:*}
  start "$session" "env TERM=dumb '$game'"
  expect_pane "$session" "$(piped '')" "no prompt before the first key"
  kill "-${signal%:*}" -- "-$("${tmux_cmd[@]}" display-message -p -t "$session" '#{pane_pid}')"
  expect_end "$session" "${signal#*:}"
done

# The transcript file of a game drawn on the terminal.
log=$work/game.log
echo "AN EARLIER GAME" >"$log"
file_is() { [ "$(cat "$log")" = "$1" ]; }
expect_file() {
  if ! eventually file_is "$1"; then
    diff -u <(printf '%s\n' "$1") "$log" >&2 || true
    fail "logged: $2"
  fi
}
start logged "'$game' --transcript '$log'"
typed=''
for i in "${!tmux_steps[@]}"; do
  # everything but the row in progress, which is not finished yet
  expect_file "$(printf 'AN EARLIER GAME\n%s\n' "$(piped "$typed")" | sed '$d')" \
    "before step $((i + 1)) the file is not the piped transcript"
  # shellcheck disable=SC2086
  "${tmux_cmd[@]}" send-keys -t logged ${tmux_steps[$i]}
  typed+=${byte_steps[$i]}
done
expect_end logged 0
expect_file "$(printf 'AN EARLIER GAME\n%s' "$(piped "$typed")")" "at the end the file is not the piped transcript"

# Stopped by Ctrl-C while a command is typed: the file ends with that row.
rm "$log"
start stopped "'$game' --transcript='$log'"
expect_file "$(piped '' | sed '$d')" "no transcript at the first wait"
"${tmux_cmd[@]}" send-keys -t stopped GE
# Ctrl-C only once the game has taken the keys typed before it
drawn_row() { [ "$("${tmux_cmd[@]}" capture-pane -p -t "$1" | sed -n "$2p")" = "$3" ]; }
eventually drawn_row stopped 24 "YOUR ACTION? GE" || fail "stopped: the typed keys are not on the screen"
"${tmux_cmd[@]}" send-keys -t stopped C-c
expect_end stopped 130
expect_file "$(piped 'GE')" "after Ctrl-C the file is not the piped transcript"

# A typed line that wraps onto three rows, then Backspace or Esc back over
# all of it: the terminal shows the line the game reads. One that can move
# its cursor up takes it back up there; a dumb one shows the line afresh on
# a new row. Nothing typed and taken back stays on the rows from there down.
typed_row() {
  local at
  at=$(cursor "$1")
  "${tmux_cmd[@]}" capture-pane -p -t "$1" | sed -n "$((${at#*,} + 1))p" | sed 's/ *$//'
}
typed_row_is() { [ "$(typed_row "$1")" = "$2" ]; }
cursor_column_is() { [ "$(cursor "$1" | cut -d, -f1)" = "$2" ]; }
# No X from the cursor's row down, and that row reads TEXT, the cursor after it.
line_reads() {
  local session=$1 text=$2 at
  at=$(cursor "$session")
  [ "$(typed_row "$session")" = "$text" ] && [ "${at%,*}" = "${#text}" ] &&
    ! "${tmux_cmd[@]}" capture-pane -p -t "$session" | tail -n "+$((${at#*,} + 1))" | grep -q X
}
long=$(printf 'X%.0s' {1..170})
for term in screen dumb; do
  for erase in BSpace Escape; do
    session=wrap_${term}_$erase
    start "$session" "env TERM=$term '$game' --plain"
    eventually typed_row_is "$session" "YOUR ACTION?" || fail "$session: no prompt"
    "${tmux_cmd[@]}" send-keys -t "$session" "$long"
    eventually cursor_column_is "$session" 23 || fail "$session: the typed line is not shown"
    if [ "$erase" = BSpace ]; then
      # shellcheck disable=SC2046  # one word a key
      "${tmux_cmd[@]}" send-keys -t "$session" $(printf 'BSpace %.0s' {1..170})
    else
      "${tmux_cmd[@]}" send-keys -t "$session" Escape
      # (an I right behind it would be Alt+I)
      eventually cursor_column_is "$session" 13 || fail "$session: Esc did not take the line back"
    fi
    "${tmux_cmd[@]}" send-keys -t "$session" I
    if ! eventually line_reads "$session" "YOUR ACTION? I"; then
      "${tmux_cmd[@]}" capture-pane -p -t "$session" >&2
      fail "$session: the typed row reads '$(typed_row "$session")', cursor at $(cursor "$session")"
    fi
    "${tmux_cmd[@]}" send-keys -t "$session" Enter
    eventually typed_row_is "$session" "YOUR ACTION?" || fail "$session: no prompt after I"
    "${tmux_cmd[@]}" capture-pane -p -t "$session" | grep -qx 'YOU HAVE:' || fail "$session: I was not read"
    "${tmux_cmd[@]}" send-keys -t "$session" C-c
    expect_end "$session" 130
  done
done

# A transcript file whose reader goes away once the game has written to it:
# the game is played to its end and says why the file is short, then exits
# with 74, the terminal's modes as they were; drawn and in plain mode.
for mode in drawn plain; do
  session=gone_$mode
  fifo=$work/$session.fifo
  mkfifo "$fifo"
  exec 7<>"$fifo"
  option=''
  [ "$mode" = plain ] && option=--plain
  start "$session" "'$game' $option --transcript '$fifo'"
  timeout 10 head -c 1 <&7 >/dev/null || fail "$session: nothing was written to the transcript"
  exec 7<&-
  "${tmux_cmd[@]}" send-keys -t "$session" I Enter QUIT Enter Y Enter
  expect_end "$session" 74
  pane "$session" | grep -qF 'YOU HAVE FAILED !!  TOUGH LUCK.' || fail "$session: the game was not played to its end"
  # (the message may wrap at the pane's edge)
  pane "$session" | tr -d '\n' | grep -qF "vantaris: cannot write the transcript file '$fifo': Broken pipe" ||
    { pane "$session" >&2; fail "$session: the broken pipe is not said"; }
done

echo "plain mode on a terminal and the transcript file as expected"
