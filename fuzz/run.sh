#!/usr/bin/env bash
# Builds the fuzz targets with the fuzz preset (clang, in build-fuzz/) and
# runs each target of fuzz/targets.txt for SECONDS on its corpus.
#   fuzz/run.sh SECONDS [BUILD_DIR]   (BUILD_DIR: build-fuzz unless told)
# The seed corpus in fuzz/corpus/TARGET is only read; what the fuzzer adds to
# it stays in BUILD_DIR/corpus/TARGET. An input that crashes a target is kept
# as fuzz/crashes/TARGET/crash-..., which the test run replays from then on,
# and the script fails.
set -euo pipefail
seconds=${1:?usage: fuzz/run.sh SECONDS [BUILD_DIR]}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build-fuzz}

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j 2 --target fuzzers

failed=()
for target in $(awk '/^[a-z]/ { print $1 }' fuzz/targets.txt); do
  corpus=$build/corpus/$target
  crashes=$root/fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  echo "== $target: $seconds s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "$root/fuzz/corpus/$target" 2>"$build/fuzz_$target.log"; then
    tail -n 40 "$build/fuzz_$target.log" >&2
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz_$target.log" || true
  rmdir "$crashes" 2>/dev/null || true  # nothing found: no empty folder left behind
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}; the inputs are in fuzz/crashes/" >&2
  exit 1
fi
echo "every fuzz target ran clean for $seconds s"
