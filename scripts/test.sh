#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (core, driver and Qt
# tests), the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, a short
# run of each fuzz target, and the Release build. Warnings are errors here; the Release build is
# built too, so that no build type warns.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
started=$SECONDS

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVIR_WERROR=ON
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# Everything under the sanitizers: a report fails the test that caused it, the driver's and the
# desktop program's included. Leaks are reported except the few inside Qt and fontconfig that
# tests/sanitizer/leaks.supp names.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSAVIR_SANITIZE=ON -DTESSAVIR_WERROR=ON
cmake --build build-asan -j "$jobs"
(cd build-asan &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS=suppressions="$PWD/../tests/sanitizer/leaks.supp":print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

scripts/fuzz.sh 5

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSAVIR_WERROR=ON
cmake --build build-release -j "$jobs"
echo "scripts/test.sh: all passed in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
