# What the Windows tests that run programs under wine share; sourced, not
# run, inside with_wine_prefix.sh. Sets up a temporary folder that goes away
# with the test.
#   work        the temporary folder
#   fail, eventually

[ -n "${WINEPREFIX:-}" ] || { echo "run this inside with_wine_prefix.sh" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits for a condition, trying it every tenth of a second: up to thirty
# seconds, as a program's start under wine can take some.
eventually() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
