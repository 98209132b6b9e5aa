#!/usr/bin/env bash
# Runs inside a tmux pane with job control, as an interactive shell does:
# the game is a job of its own, which Ctrl-Z stops. While it is stopped the
# terminal's modes are written down and the file "stopped" appears; once the
# test makes the file "resume", the job is brought back with fg (up to four
# times). At the end, as in_pane.sh, the exit status and the modes before
# and after.
#   in_job.sh GAME DIR
# The shell's notices of stopped jobs go nowhere; the game's errors do show.
if [ -z "${IN_JOB_SHELL:-}" ]; then
  IN_JOB_SHELL=1 exec bash --norc --noprofile -i "$0" "$@" 3>&2 2>/dev/null
fi
cd "$2"
stty -g >modes.before
trap 'true' INT TERM HUP QUIT

wait_to_resume() {
  [ -n "$(jobs -ps)" ] || return 0
  stty -g >modes.stopped
  touch stopped
  while [ ! -e resume ]; do sleep 0.02; done
  rm -f resume stopped
}

# When the job stops again, the shell drops the rest of the command that
# brought it back: each resume stands on a line of its own.
bring_back() {
  [ -n "$(jobs -ps)" ] || return 0
  status=0
  fg >/dev/null 2>&3 || status=$?
}

status=0
"$1" 2>&3 || status=$?
wait_to_resume
bring_back
wait_to_resume
bring_back
wait_to_resume
bring_back
wait_to_resume
bring_back
stty -g >modes.after 2>/dev/null || true
echo "$status" >status
# The test ends this wait when it is done with the pane (the process keeps
# this shell's number across exec).
echo $$ >waiter.pid
exec sleep 60
