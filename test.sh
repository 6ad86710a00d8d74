#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
#   ./test.sh              normal build in build/
#   ./test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
#   extra arguments go to ctest (./test.sh -R version)
#   CTEST_JOBS=N           tests run side by side (default 24: they mostly wait for instrument time-outs and
#                          take about one core together, so many more run at once than there are cores)
# After the tests, a process that a test started and left running (an X server, a database server ...) is named and
# ended, and the run fails.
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
# Every process of the run carries this mark; whatever still carries it after ctest was left behind by a test.
export VELKQVT_TEST_RUN="$(date +%s%N)-$$"
root=$(pwd)
cd "$BUILD_DIR"
status=0
ctest --output-on-failure -j"${CTEST_JOBS:-24}" "$@" || status=$?
python3 "$root/scripts/test-leftovers.py" "$VELKQVT_TEST_RUN" || status=1
exit "$status"
