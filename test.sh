#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
#   ./test.sh              normal build in build/
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
#   extra arguments go to ctest (./test.sh -R version)
#   CTEST_JOBS=N           tests run side by side (default 24: they mostly wait for instrument time-outs and
#                          take about one core together, so many more run at once than there are cores)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake_args=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  BUILD_DIR=${BUILD_DIR_SANITIZE:-build-sanitize}
  cmake_args+=(-DVELKQVT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
fi

cmake -S . -B "$BUILD_DIR" -G Ninja "${cmake_args[@]}" >/dev/null
cmake --build "$BUILD_DIR"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"${CTEST_JOBS:-24}" "$@"
