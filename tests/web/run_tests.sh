#!/usr/bin/env bash
# Runs the browser tests against a built site in the system's Chromium.
# Exits 77, which ctest counts as skipped, when the site has not been built.
#   run_tests.sh [SITE]    (SITE defaults to build-web/site)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath -m "${1:-$here/../../build-web/site}")

if [ ! -f "$site/index.html" ]; then
  echo "no web build in $site; browser tests skipped"
  exit 77
fi
command -v node >/dev/null || { echo "the browser tests need node (Debian package nodejs)" >&2; exit 1; }
if [ ! -d "$here/node_modules/playwright-core" ]; then
  echo "the browser tests need their npm packages: run 'npm ci' in $here" >&2
  exit 1
fi
cd "$here"
VANTARIS_SITE=$site exec node --test site.test.mjs page.test.mjs
