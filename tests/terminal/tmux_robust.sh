#!/usr/bin/env bash
# The terminal front end under rough handling, in a real terminal: detached
# tmux sessions of 80x25 on a private server, each game a job of its own
# under job control (in_job.sh). Suspend and resume, a burst of them, Ctrl-\,
# a resize of a dumb terminal, one that cannot place its cursor but has an
# alternate screen, a size claimed by the environment, a saved game that is
# a FIFO, a suspend in plain mode, Alt and modified arrow keys, Esc and a
# letter in one read.
#   tmux_robust.sh GAME SCREENS [CASE...]   (every case unless told)
set -euo pipefail
game=$1
screens=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tmux_common.sh
source "$here/tmux_common.sh"

# start SESSION [VARIABLE=VALUE...]: runs the game, with those variables in
# its environment, in a fresh pane of its own, in an empty directory, as a
# job of its own (runner in_job.sh, unless told otherwise).
runner=in_job.sh
start() {
  local session=$1
  shift
  mkdir "$work/$session"
  printf '#!/bin/sh\nexec env' >"$work/$session.game"
  printf " '%s'" "$@" "$game" >>"$work/$session.game"
  chmod +x "$work/$session.game"
  "${tmux_cmd[@]}" new-session -d -x 80 -y 25 -s "$session" "$here/$runner" "$work/$session.game" "$work/$session"
}

# The game's process: the one child of the pane's shell.
game_pid() { ps -o pid= --ppid "$("${tmux_cmd[@]}" display-message -p -t "$1" '#{pane_pid}')" | tr -d ' '; }

pane_has() { pane "$1" | grep -qxF -- "$2"; }

expect_line() {
  eventually pane_has "$1" "$2" || { pane "$1" >&2; fail "$1: the pane never shows '$2'"; }
}

# The game is still playing: it has not ended and is not stopped.
expect_playing() {
  sleep 0.2
  [ ! -e "$work/$1/status" ] || fail "$1: the game ended with status $(cat "$work/$1/status")"
  [ ! -e "$work/$1/stopped" ] || fail "$1: the game is stopped"
}

modes_as_before() { cmp -s "$work/$1/modes.before" "$work/$1/modes.$2"; }

# The game has ended with STATUS and given the terminal back in its modes.
expect_end() {
  local session=$1 status=$2
  eventually test -s "$work/$session/status" || fail "$session: the game did not end"
  [ "$(cat "$work/$session/status")" = "$status" ] ||
    fail "$session: exit status $(cat "$work/$session/status"), expected $status"
  modes_as_before "$session" after || fail "$session: the terminal's modes were not restored"
}

# Ctrl-Z right behind a command, in one write, while the game has not yet
# read it: the game stops with the terminal in its own modes again, and fg
# brings it back to go on where it was (the kernel may drop the keys Ctrl-Z
# overtook). Twice, to see that the second suspend works as the first.
case_suspend() {
  start suspend
  expect_screen suspend first.screen 14 24
  for round in 1 2; do
    keys suspend E Enter C-z
    eventually test -e "$work/suspend/stopped" || fail "suspend: Ctrl-Z did not stop the game (round $round)"
    modes_as_before suspend stopped || fail "suspend: stopped with the terminal's modes not restored (round $round)"
    touch "$work/suspend/resume"
    expect_row suspend 24 "YOUR ACTION?"
    expect_playing suspend
  done
  keys suspend I Enter
  expect_line suspend "YOU HAVE:"
  keys suspend QUIT Enter Y Enter
  expect_end suspend 0
}

# A burst of suspends and resumes from outside, the last one a resume: the
# game ends up playing, and gives the terminal back as it found it. Outside
# job control (the process group has no shell to resume it, so the system
# never stops it), which keeps the shell out of the count.
burst() {
  for ((i = 0; i < 200; i++)); do kill -TSTP "$1"; kill -CONT "$1"; done
}
case_burst() {
  runner=in_pane.sh
  start burst
  expect_screen burst first.screen 14 24
  burst "$(game_pid burst)"
  expect_screen burst first.screen 14 24
  expect_playing burst
  keys burst I Enter
  expect_line burst "YOU HAVE:"
  keys burst QUIT Enter Y Enter
  expect_end burst 0

  # The same, and the game told to stop right behind the burst.
  start burst_term
  expect_screen burst_term first.screen 14 24
  pid=$(game_pid burst_term)
  burst "$pid"
  kill -TERM "$pid"
  expect_end burst_term 143
  runner=in_job.sh
}

# Ctrl-\ is a stop signal as Ctrl-C is.
case_quit() {
  start quit
  expect_screen quit first.screen 14 24
  keys quit GE
  expect_row quit 24 "YOUR ACTION? GE"
  keys quit 'C-\'
  expect_end quit 131
  expect_screen quit interrupted.screen 1 25
}

# A dumb terminal gets the transcript; resizing its window changes nothing.
case_dumb() {
  start dumb TERM=dumb
  expect_line dumb "YOU ARE IN A DETENTION CELL"
  "${tmux_cmd[@]}" resize-window -t dumb -x 70 -y 20
  "${tmux_cmd[@]}" resize-window -t dumb -x 80 -y 25
  expect_playing dumb
  keys dumb E Enter
  expect_line dumb "YOU ARE IN A SMALL BATHROOM"
  keys dumb QUIT Enter Y Enter
  expect_end dumb 0
}

# A terminal that cannot place its cursor, though it has an alternate screen,
# gets the transcript and nothing of what ncurses sends on starting: the
# pane never goes over to its alternate screen.
case_nocursor() {
  mkdir -p "$work/terminfo"
  printf '%s\n' 'nocursor|cannot place its cursor,' \
    '	am, cols#80, lines#24, bel=^G, cr=\r, cud1=\n, ind=\n,' \
    '	sgr0=\E[m, smcup=\E[?1049h, rmcup=\E[?1049l, csr=\E[%i%p1%d;%p2%dr,' >"$work/nocursor.ti"
  tic -o "$work/terminfo" "$work/nocursor.ti"
  start nocursor TERM=nocursor "TERMINFO=$work/terminfo"
  expect_line nocursor "YOU ARE IN A DETENTION CELL"
  [ "$("${tmux_cmd[@]}" display-message -p -t nocursor '#{alternate_on}')" = 0 ] ||
    fail "nocursor: the pane went over to its alternate screen"
  keys nocursor QUIT Enter Y Enter
  expect_end nocursor 0
}

# The size the environment claims is not taken over the terminal's own.
case_size() {
  for claim in 5:10 30000:30000; do
    session=size${claim%:*}
    start "$session" "LINES=${claim%:*}" "COLUMNS=${claim#*:}"
    expect_screen "$session" first.screen 14 24
    keys "$session" QUIT Enter Y Enter
    expect_end "$session" 0
  done
}

# A FIFO named like the saved game is refused at once, and the game goes on.
case_fifo() {
  start fifo
  mkfifo "$work/fifo/VANTADAT"
  expect_screen fifo first.screen 14 24
  keys fifo LOAD Enter Enter
  expect_line fifo "Error 75  at pgm-ctr: 2"
  keys fifo C-c
  expect_end fifo 130
}

# The row the cursor is on reads TEXT, the cursor just after it.
cursor_row_is() {
  local session=$1 text=$2 at
  at=$(cursor "$session")
  [ "$(pane "$session" | sed -n "$((${at#*,} + 1))p")" = "$text" ] && [ "${at%,*}" = "${#text}" ]
}

# Plain mode on a terminal, Ctrl-Z while a line is half typed, then fg: the
# prompt and the line are shown again at once, below what the shell wrote.
case_plain_suspend() {
  start plainstop TERM=dumb
  expect_line plainstop "YOUR ACTION?"
  keys plainstop GE
  eventually cursor_row_is plainstop "YOUR ACTION? GE" || fail "plainstop: the typed keys are not shown"
  keys plainstop C-z
  eventually test -e "$work/plainstop/stopped" || fail "plainstop: Ctrl-Z did not stop the game"
  modes_as_before plainstop stopped || fail "plainstop: stopped with the terminal's modes not restored"
  # as a shell says that the job stopped, and echoes the fg typed
  printf '\n[1]+  Stopped\n$ fg\n' >"$("${tmux_cmd[@]}" display-message -p -t plainstop '#{pane_tty}')"
  touch "$work/plainstop/resume"
  eventually cursor_row_is plainstop "YOUR ACTION? GE" || {
    pane plainstop >&2
    fail "plainstop: after fg the row reads '$(pane plainstop | sed -n "$(($(cursor plainstop | cut -d, -f2) + 1))p")'"
  }
  expect_playing plainstop
  keys plainstop BSpace BSpace I Enter
  expect_line plainstop "YOU HAVE:"
  keys plainstop QUIT Enter Y Enter
  expect_end plainstop 0
}

# The row the cursor is on, trailing blanks left out, reads TEXT, with the
# cursor at COLUMN (from 0).
typed_row_is() {
  local session=$1 text=$2 column=$3 at
  at=$(cursor "$session")
  [ "$(pane "$session" | sed -n "$((${at#*,} + 1))p" | sed 's/ *$//')" = "$text" ] && [ "${at%,*}" = "$column" ]
}
expect_typed() {
  eventually typed_row_is "$@" || fail "$1: the typed row reads '$(pane "$1" | sed -n "$(($(cursor "$1" | cut -d, -f2) + 1))p")', cursor at $(cursor "$1"), expected '$2'"
}

# Alt+G comes as ESC and G, which is Esc and G: the line is cleared and G
# typed; Ctrl-, Shift- and Alt-Left are Left; in the drawn screen whether
# the terminal's description names them or not, and in plain mode on a
# terminal.
case_modified_keys() {
  for term in screen xterm-256color dumb; do
    local session=keys_${term%%-*}
    start "$session" "TERM=$term"
    expect_line "$session" "YOUR ACTION?"
    keys "$session" GEX
    expect_typed "$session" "YOUR ACTION? GEX" 16
    keys "$session" M-G
    expect_typed "$session" "YOUR ACTION? G" 14
    keys "$session" ET
    expect_typed "$session" "YOUR ACTION? GET" 16
    keys "$session" C-Left
    expect_typed "$session" "YOUR ACTION? GE" 15
    keys "$session" S-Left
    expect_typed "$session" "YOUR ACTION? G" 14
    keys "$session" M-Left
    expect_typed "$session" "YOUR ACTION?" 13
    keys "$session" I Enter
    expect_line "$session" "YOU HAVE:"
    keys "$session" QUIT Enter Y Enter
    expect_end "$session" 0
  done
}

# Esc, then a letter within tmux's escape-time: the two come in one read, as
# tmux sends them (ESC I), and are Esc and the letter. Esc, then OPEN: ESC O
# comes in one read and P later, and is Esc and O. In the drawn screen and
# in plain mode on a terminal.
case_esc_letter() {
  for term in screen dumb; do
    local session=esc_$term
    start "$session" "TERM=$term"
    expect_line "$session" "YOUR ACTION?"
    keys "$session" "EXAM COT"
    expect_typed "$session" "YOUR ACTION? EXAM COT" 21
    keys "$session" -H 1b 49
    expect_typed "$session" "YOUR ACTION? I" 14
    keys "$session" NVENTORY
    expect_typed "$session" "YOUR ACTION? INVENTORY" 22
    keys "$session" -H 1b 4f
    sleep 0.12
    keys "$session" P
    expect_typed "$session" "YOUR ACTION? OP" 15
    keys "$session" -H 1b
    keys "$session" I Enter
    expect_line "$session" "YOU HAVE:"
    keys "$session" QUIT Enter Y Enter
    expect_end "$session" 0
  done
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(suspend burst quit dumb nocursor size fifo plain_suspend modified_keys esc_letter)
for name in "${cases[@]}"; do "case_$name"; done
echo "rough terminal sessions as expected"
