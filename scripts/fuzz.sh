#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time, starting from its seed corpus in
# fuzz/corpus/ and from what earlier runs found (kept in build-fuzz/corpus/, never in the
# repository). Prints the executions of each target; stops with the fuzzer's report at the
# first crash, whose input is saved in build-fuzz/.
#
#   scripts/fuzz.sh [SECONDS]     seconds per target, 60 by default
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSAVIR_FUZZ=ON -DTESSAVIR_GUI=OFF -DTESSAVIR_WERROR=ON >/dev/null
# The archive tool runs during the build; a leak report at its exit must not stop the build.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-fuzz -j "$jobs" --target fuzz_targets

for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  found=build-fuzz/corpus/$name
  log=build-fuzz/fuzz_$name.log
  mkdir -p "$found"
  if ! "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crash_${name}_" "$found" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name: crash (input saved as build-fuzz/crash_${name}_*)" >&2
    exit 1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  printf 'fuzz_%-15s %10s executions in %s s\n' "$name" "$executions" "$seconds"
done
