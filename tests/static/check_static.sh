#!/usr/bin/env bash
# The static build, against the dynamic one:
# - `file` reports a static PIE;
# - it needs no shared library: in an empty root folder that holds only the
#   program and one terminal description (chroot, as root), it finds the
#   description in each place the usual distributions keep one (or where
#   TERMINFO or TERMINFO_DIRS says) and draws the first screen in a tmux
#   pane; with no description at all it plays plain mode;
# - a termination signal ends the wait of --wait-at-end at once;
# - it plays every recorded session and ending through a pipe with the same
#   bytes, exit status and saved game as the dynamic build;
# - its tarball holds what it should.
#   check_static.sh [--no-skip] STATIC_BUILD_DIR DYNAMIC_GAME VERSION
# Where neither root nor a user namespace allows a chroot, the empty root is
# skipped, unless --no-skip (CI's choice) makes that a failure.
set -euo pipefail
no_skip=false
[ "${1-}" != --no-skip ] || { no_skip=true; shift; }
build=$(realpath "$1")
dynamic=$(realpath "$2")
version=$3
here=$(cd "$(dirname "$0")" && pwd)
static=$build/vantaris
sessions=$here/../e2e/sessions
endings=$here/../e2e/endings.tsv
screens=$here/../terminal/screens

# shellcheck source=../terminal/tmux_common.sh
source "$here/../terminal/tmux_common.sh"

# A static PIE.
description=$(file -b "$static")
[[ $description == *"static-pie linked"* ]] || fail "file does not report a static PIE: $description"
echo "file: static-pie linked"

# Runs GAME on the bytes of INPUT in a fresh folder (holding FILES, if that
# folder exists) and leaves its output, status and saved game in OUT.
play_piped() {
  local game=$1 input=$2 files=$3 out=$4
  mkdir -p "$out/run"
  [ -d "$files" ] && cp -R "$files/." "$out/run/"
  local status=0
  (cd "$out/run" && "$game" <"$input" >"$out/stdout" 2>"$out/stderr") || status=$?
  echo "$status" >"$out/status"
}

# Both builds on the same input: the same bytes out, status and saved game.
same_as_dynamic() {
  local name=$1 input=$2 files=${3:-/nonexistent}
  local dir=$work/piped/$name
  play_piped "$static" "$input" "$files" "$dir/static"
  play_piped "$dynamic" "$input" "$files" "$dir/dynamic"
  local what
  for what in stdout stderr status; do
    cmp -s "$dir/static/$what" "$dir/dynamic/$what" || fail "$name: the static build's $what differs"
  done
  if [ -e "$dir/dynamic/run/VANTADAT" ] || [ -e "$dir/static/run/VANTADAT" ]; then
    cmp -s "$dir/static/run/VANTADAT" "$dir/dynamic/run/VANTADAT" || fail "$name: the saved games differ"
  fi
}

count=0
for input in "$sessions"/*.in; do
  name=$(basename "$input" .in)
  same_as_dynamic "session.$name" "$input" "$sessions/$name.files"
  count=$((count + 1))
done
while IFS=$'\t' read -r name walk_lines more_input _; do
  [[ $name =~ ^[a-z] ]] || continue
  mkdir -p "$work/endings"
  { head -n "$walk_lines" "$sessions/winning_escape.in"; tr '|' '\n' <<<"$more_input"; } >"$work/endings/$name"
  same_as_dynamic "ending.$name" "$work/endings/$name"
  count=$((count + 1))
done <"$endings"
echo "pipes: $count sessions and endings with the same bytes as the dynamic build"

# The empty root folders, through chroot: as root, or as root of a user
# namespace of its own where the system allows one.
chroot_cmd=()
if [ "$(id -u)" -eq 0 ]; then
  chroot_cmd=("$(command -v chroot)")
elif command -v chroot >/dev/null && unshare -r true 2>/dev/null; then
  chroot_cmd=("$(command -v unshare)" -r "$(command -v chroot)")
fi
if [ ${#chroot_cmd[@]} -eq 0 ]; then
  ! $no_skip || fail "empty root: cannot chroot (needs root or user namespaces), and skipping is not allowed"
  echo "empty root: skipped (needs root or user namespaces for chroot)"
else
  entry=$(find /usr/share/terminfo /lib/terminfo /etc/terminfo -path '*/s/screen' -print -quit 2>/dev/null || true)
  [ -n "$entry" ] || fail "no terminal description of screen on this machine (Debian package ncurses-base)"

  # in_root SESSION FOLDER [VARIABLE=VALUE...]: the game alone in a root
  # folder, with the description at FOLDER inside it (none when FOLDER is
  # "-"), in a pane of its own, with only TERM and those variables set.
  in_root() {
    local session=$1 folder=$2
    shift 2
    local root=$work/$session.root
    mkdir -p "$root" "$work/$session"
    cp "$static" "$root/vantaris"
    if [ "$folder" != - ]; then
      mkdir -p "$root$folder/s"
      cp "$entry" "$root$folder/s/screen"
    fi
    {
      printf '#!/bin/sh\nexec env -i TERM=screen'
      printf " '%s'" "$@" "${chroot_cmd[@]}" "$root" /vantaris
      printf '\n'
    } >"$work/$session.game"
    chmod +x "$work/$session.game"
    "${tmux_cmd[@]}" new-session -d -x 80 -y 25 -s "$session" "$here/../terminal/in_pane.sh" "$work/$session.game" "$work/$session"
  }

  places=(share:/usr/share/terminfo lib:/lib/terminfo etc:/etc/terminfo terminfo:/opt/terminfo dirs:/opt/second)
  settings=("" "" "" "TERMINFO=/opt/terminfo" "TERMINFO_DIRS=/opt/first:/opt/second")
  for i in "${!places[@]}"; do
    session=${places[$i]%%:*}
    # shellcheck disable=SC2086  # no setting, or one word
    in_root "$session" "${places[$i]#*:}" ${settings[$i]}
    expect_screen "$session" first.screen 14 24
    keys "$session" QUIT Enter Y Enter
    expect_end "$session" 0
  done
  in_root none -
  eventually row_reads none 3 "YOU ARE IN A DETENTION CELL" ||
    { pane none >&2; fail "none: no plain mode without a terminal description"; }
  keys none QUIT Enter Y Enter
  expect_end none 0
  echo "empty root: the description found in ${#places[@]} places, plain mode without one"
fi

# --wait-at-end's signals in a real terminal, in the drawn screen and plain mode.
"$here/../terminal/tmux_wait_at_end.sh" "$static"

# The tarball.
tarball=$build/vantaris-$version-linux-x86_64.tar.gz
[ -f "$tarball" ] || fail "no tarball $tarball"
top=vantaris-$version-linux-x86_64
expected=$(printf "$top/%s\n" README bin/vantaris licences/glibc licences/libstdc++ licences/ncurses \
  share/applications/vantaris.desktop share/man/man6/vantaris.6 | sort)
actual=$(tar -tzf "$tarball" | grep -v '/$' | sort)
if [ "$actual" != "$expected" ]; then
  diff -u <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the tarball's listing differs"
fi
mkdir "$work/unpacked"
tar -xzf "$tarball" -C "$work/unpacked"
[ "$("$work/unpacked/$top/bin/vantaris" --version)" = "vantaris $version" ] || fail "the tarball's program does not run"
cmp -s "$here/../../doc/vantaris.6" "$work/unpacked/$top/share/man/man6/vantaris.6" || fail "the tarball's manual differs"
echo "tarball: $(basename "$tarball") as expected"
