#!/usr/bin/env bash
# Runs the browser tests against a built site in one engine or several:
# chromium (Debian's, through playwright-core), firefox (Debian's firefox-esr,
# through puppeteer-core over WebDriver BiDi) and webkit (WebKitGTK's
# MiniBrowser through WebKitWebDriver and selenium-webdriver, each session on
# an Xvfb display of its own). A case that an engine's driver cannot express is named in the
# output with its reason; a case skipped in any other way fails the run.
# Exits 77, which ctest counts as skipped, when the site has not been built.
#   run_tests.sh [SITE [ENGINE...]]    (SITE defaults to build-web/site,
#                                       the engines to all three)
# VANTARIS_WEB_TESTS, a list of test files, runs only those.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath -m "${1:-$here/../../build-web/site}")
shift || true
engines=("$@")
[ ${#engines[@]} -gt 0 ] || engines=(chromium firefox webkit)

if [ ! -f "$site/index.html" ]; then
  echo "no web build in $site; browser tests skipped"
  exit 77
fi
command -v node >/dev/null || { echo "the browser tests need node (Debian package nodejs)" >&2; exit 1; }
for package in playwright-core puppeteer-core selenium-webdriver; do
  if [ ! -d "$here/node_modules/$package" ]; then
    echo "the browser tests need their npm packages: run 'npm ci' in $here" >&2
    exit 1
  fi
done
cd "$here"
status=0
for engine in "${engines[@]}"; do
  case $engine in
    chromium) ;;
    firefox) command -v firefox-esr >/dev/null || { echo "no firefox-esr: install Debian's firefox-esr" >&2; exit 1; } ;;
    webkit)
      command -v WebKitWebDriver >/dev/null || { echo "no WebKitWebDriver: install Debian's webkit2gtk-driver" >&2; exit 1; }
      command -v Xvfb >/dev/null || { echo "no Xvfb: install Debian's xvfb" >&2; exit 1; } ;;
    *) echo "unknown engine $engine: chromium, firefox or webkit" >&2; exit 2 ;;
  esac
  echo "browser tests in $engine"
  results=$(mktemp)
  # TAP on the terminal and in the results file, where the counts are read.
  VANTARIS_SITE=$site VANTARIS_ENGINE=$engine node --test --test-reporter=tap \
    ${VANTARIS_WEB_TESTS:-site.test.mjs page.test.mjs comfort.test.mjs} | tee "$results" || status=1
  if ! grep -q '^# skipped 0$' "$results" || ! grep -q '^# todo 0$' "$results"; then
    echo "cases were skipped in $engine" >&2
    status=1
  fi
  rm -f "$results"
done
exit "$status"
