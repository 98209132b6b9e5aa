#!/usr/bin/env bash
# The fuzz replay tool fails where it would otherwise replay nothing: on a
# corpus folder that is missing or holds no input, on a corpus that is a
# file, and on a lone file that is not there. A missing crashes folder is
# the one absence it accepts.
#   tests/fuzz/replay_refuses.sh REPLAY_TOOL CORPUS_ROOT
set -euo pipefail
tool=$1 corpora=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty" "$work/hidden_only"
: >"$work/hidden_only/.keep"
: >"$work/a_file"
target=game_keys
corpus=$corpora/$target
failures=0

# expect STATUS TEXT ARG...: the tool ends with STATUS and prints TEXT.
expect() {
  local status=$1 text=$2 got=0 output
  shift 2
  output=$("$tool" "$target" "$@" 2>&1) || got=$?
  if [ "$got" -ne "$status" ] || [[ $output != *"$text"* ]]; then
    echo "FAIL: $* ended with $got, not $status, saying: $output" >&2
    failures=$((failures + 1))
  else
    echo "ok: $* -> $status"
  fi
}

expect 1 "is not a folder" "--corpus=$work/missing"
expect 1 "is not a folder" "--corpus=$work/a_file"
expect 1 "holds no input" "--corpus=$work/empty"
expect 1 "holds no input" "--corpus=$work/hidden_only" "--crashes=$corpus"
expect 1 "is not a file" "$work/missing"
expect 2 "usage" "--crashes=$corpus"
expect 2 "usage" "--corpus=$corpus" "$corpus/first_steps"
expect 0 "kept crashes replayed, no fault" "--corpus=$corpus" "--crashes=$work/missing"
expect 0 "1 inputs replayed" "$corpus/first_steps"
[ "$failures" -eq 0 ] || exit 1
