#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the tree: the program in
# its folder, the manual page and the desktop entry, nothing else, and an
# installed program that runs.
#   install_tree.sh BUILD_DIR SOURCE_DIR BINDIR
set -euo pipefail
build=$1
source=$2
bindir=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(printf '%s\n' "$bindir/vantaris" share/applications/vantaris.desktop share/man/man6/vantaris.6 | sort)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  diff -u <(echo "$expected") <(echo "$actual") >&2 || true
  echo "FAIL: the installed files differ" >&2
  exit 1
fi
cmp -s "$source/doc/vantaris.6" "$prefix/share/man/man6/vantaris.6" || { echo "FAIL: installed manual differs" >&2; exit 1; }
[ -x "$prefix/$bindir/vantaris" ] || { echo "FAIL: the installed program cannot be run" >&2; exit 1; }
"$prefix/$bindir/vantaris" --version | grep -q '^vantaris ' || { echo "FAIL: the installed program does not run" >&2; exit 1; }
echo "install tree as expected"
