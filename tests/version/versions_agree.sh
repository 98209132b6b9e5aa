#!/usr/bin/env bash
# The version has three homes that must agree: the project's version in
# CMakeLists.txt (which the build hands to --version), the newest entry of
# debian/changelog, and the newest heading of NEWS.md.
#   versions_agree.sh PROJECT_VERSION SOURCE_DIR
set -euo pipefail
project=$1
source=$2

changelog=$(sed -nE '1s/^vantaris \(([^)]+)\).*/\1/p' "$source/debian/changelog")
news=$(sed -nE 's/^## ([0-9][^ ]*).*/\1/p' "$source/NEWS.md" | head -n 1)

status=0
[ "$changelog" = "$project" ] || { echo "FAIL: debian/changelog says '$changelog', CMakeLists.txt $project" >&2; status=1; }
[ "$news" = "$project" ] || { echo "FAIL: NEWS.md's newest heading is '$news', CMakeLists.txt says $project" >&2; status=1; }
[ "$status" = 0 ] && echo "CMakeLists.txt, debian/changelog and NEWS.md all say $project"
exit "$status"
