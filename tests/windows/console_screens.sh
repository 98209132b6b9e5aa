#!/usr/bin/env bash
# The Windows edition in a real console: wine's console runs in detached
# tmux panes of 80x25 on a private server and draws onto the pane, so the
# screens the Linux tests compare are compared here the same way, row by row
# and with the cursor. Editing keys typed through tmux, the elevator's
# question, QUIT, Ctrl-C, a console too small, the first hint and Ctrl-L in
# a console with a row to spare, and a saved game that must be the Linux
# edition's for the same keys. Run inside with_wine_prefix.sh.
#   console_screens.sh WINDOWS_EXE LINUX_GAME SCREENS
set -euo pipefail
exe=$(realpath "$1")
linux_game=$(realpath -m "$2")
screens=$(realpath "$3")
terminal_tests=$(cd "$(dirname "$0")/../terminal" && pwd)
[ -n "${WINEPREFIX:-}" ] || { echo "run this inside with_wine_prefix.sh" >&2; exit 1; }
if [ ! -x "$linux_game" ]; then
  echo "no Linux edition at $linux_game to compare the saved game with: build it first" >&2
  exit 77
fi

# A program's start under wine takes longer than a native one's: the waits
# for a screen get fifteen seconds.
eventually_seconds=15
# shellcheck source=../terminal/tmux_common.sh
source "$terminal_tests/tmux_common.sh"

printf '#!/bin/sh\nexec wine "%s"\n' "$exe" >"$work/game"
printf '#!/bin/sh\nexec wine "%s" --wait-at-end\n' "$exe" >"$work/waiting_game"
chmod +x "$work/game" "$work/waiting_game"
# start SESSION [COLUMNS ROWS]: the game ($game, the plain command unless
# told) in a fresh pane of its own, in an empty directory (in_pane.sh keeps
# its status and the terminal's modes).
game=$work/game
start() {
  mkdir -p "$work/$1"
  "${tmux_cmd[@]}" new-session -d -x "${2:-80}" -y "${3:-25}" -s "$1" \
    "$terminal_tests/in_pane.sh" "$game" "$work/$1"
}

# A game played to QUIT, with the keys that edit the line.
start play
expect_screen play first.screen 14 24
keys play QQ
expect_row play 24 "YOUR ACTION? QQ"
keys play Escape
expect_screen play first.screen 14 24
keys play EXY BSpace Left
expect_row play 24 "YOUR ACTION? E"
keys play Enter
expect_screen play bathroom.screen 14 24
keys play I Enter
expect_screen play inventory.screen 14 24
keys play QUIT Enter Y Enter
expect_end play 0
expect_screen play quit.screen 1 24

# The elevator's question, asked in the middle of the turn at row 8.
play_elevator elevator

# Ctrl-C while a command is being typed ends the game at once.
start interrupt
expect_screen interrupt first.screen 14 24
keys interrupt GE
expect_row interrupt 24 "YOUR ACTION? GE"
keys interrupt C-c
expect_end interrupt 130
expect_screen interrupt interrupted.screen 1 25

# A console smaller than 80x24 shows the notice the terminal edition shows.
start small 60 20
expect_screen small too_small.screen 1 1
"${tmux_cmd[@]}" kill-session -t small

# A console with rows below the game's screen shows the first hint on the
# first of them until the first Enter; Ctrl-L draws the whole window again,
# over text that another program wrote on it (here on a row the game never
# draws), and is no key.
hint="Type commands in capitals, such as N or I. vantaris --help tells how to play."
# The pane's rows 1-25 show SCREEN, row 26 reads BELOW, the rows after it are
# blank, and the cursor is at X,Y (from 0).
shows_hint() {
  local rows
  rows=$(pane "$1")
  [ "$(head -n 25 <<<"$rows")" = "$(cat "$screens/$2")" ] && [ "$(sed -n 26p <<<"$rows")" = "$3" ] &&
    [ -z "$(sed -n '27,$p' <<<"$rows" | tr -d ' \n')" ] && [ "$(cursor "$1")" = "$4" ]
}
pane_shows() { pane "$1" | grep -qxF -- "$2"; }
start hint 100 30
eventually shows_hint hint first.screen "$hint" 13,23 || { pane hint >&2; fail "hint: no hint below the first screen"; }
printf '\0337\033[28;1HBroadcast message from root\0338' >"$("${tmux_cmd[@]}" display-message -p -t hint '#{pane_tty}')"
eventually pane_shows hint "Broadcast message from root" || fail "hint: the text written from outside does not show"
keys hint C-l
eventually shows_hint hint first.screen "$hint" 13,23 || { pane hint >&2; fail "hint: Ctrl-L left the text written from outside"; }
keys hint E
expect_row hint 24 "YOUR ACTION? E"
keys hint Enter
eventually shows_hint hint bathroom.screen "" 13,23 || { pane hint >&2; fail "hint: the hint stays after Enter"; }
keys hint QUIT Enter Y Enter
expect_end hint 0

# Stopped while the hint shows, the console keeps the game's rows, not the hint.
start hintstop 100 30
eventually shows_hint hintstop first.screen "$hint" 13,23 || { pane hintstop >&2; fail "hintstop: no hint"; }
keys hintstop C-c
expect_end hintstop 130
! pane hintstop | grep -qF "$hint" || { pane hintstop >&2; fail "hintstop: the hint stayed after the game"; }

# SAVE in the console writes the bytes the Linux edition writes for the
# same keys.
start save
expect_screen save first.screen 14 24
keys save E Enter
expect_screen save bathroom.screen 14 24
keys save SAVE Enter Enter
keys save QUIT Enter Y Enter
expect_end save 0
mkdir "$work/linux_save"
(cd "$work/linux_save" && printf 'E\nSAVE\n\nQUIT\nY\n' | "$linux_game" >/dev/null)
cmp "$work/linux_save/VANTADAT" "$work/save/VANTADAT" || fail "save: the saved game differs from the Linux edition's"

# As the Start-menu entry starts it, with --wait-at-end: once the game has
# ended, the row below its last rows asks for a key, and the program waits.
game=$work/waiting_game
start waiting
expect_screen waiting first.screen 14 24
keys waiting QUIT Enter Y Enter
expect_row waiting 24 "Press a key to close."
expect_row waiting 23 "YOU HAVE FAILED !!  TOUGH LUCK."
sleep 0.5
[ ! -e "$work/waiting/status" ] || fail "waiting: the program did not wait for a key"
keys waiting x
expect_end waiting 0

echo "console sessions as expected"
