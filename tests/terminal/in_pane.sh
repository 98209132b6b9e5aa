#!/usr/bin/env bash
# Runs inside a tmux pane: plays the game in DIR and leaves there its exit
# status and the terminal's modes before and after the game, then waits so
# that the pane keeps showing what the game left on it.
#   in_pane.sh GAME DIR
cd "$2"
stty -g >modes.before
# The game handles these signals itself; the traps keep this shell alive to
# write down how the game ended.
trap 'true' INT TERM HUP
status=0
"$1" || status=$?
stty -g >modes.after 2>/dev/null || true
echo "$status" >status
# The test ends this wait when it is done with the pane (the process keeps
# this shell's number across exec).
echo $$ >waiter.pid
exec sleep 60
