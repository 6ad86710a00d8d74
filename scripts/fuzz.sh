#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs them one after the other, each for SECONDS (default 60) from its seed corpus.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    all targets, or only the ones named (fuzz_answer_parsing …)
#   FUZZ_RUNS=10000000 scripts/fuzz.sh 600   each target stops after 10 million inputs or 10 minutes
# The seeds in fuzz/corpus/<target>/ are copied into build-fuzz/corpus/<target>/, where the fuzzer keeps what it
# finds, so the repository's seeds stay small. Findings (crash-*, leak-*, timeout-*, oom-*) land in
# build-fuzz/findings/<target>/, the fuzzer's output in build-fuzz/logs/<target>.log.
# Exit status 1 when any target had a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
./scripts/install-deps.sh --fuzz

BUILD_DIR=${BUILD_DIR_FUZZ:-build-fuzz}
# No precompiled header: clang refuses one built without the sanitizers' flags the fuzzed libraries add.
cmake -S . -B "$BUILD_DIR" -G Ninja -DVELKQVT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKQVT_PCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target velk_fuzz -j2

if (($#)); then
  targets=("$@")
else
  mapfile -t targets < <(grep -v '^$' "$BUILD_DIR/fuzz/targets.txt")
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$BUILD_DIR/logs"
failed=0
for target in "${targets[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  findings="$BUILD_DIR/findings/$target"
  log="$BUILD_DIR/logs/$target.log"
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  before=$(find "$findings" -type f | wc -l)
  start=$(date +%s)
  status=0
  "$BUILD_DIR/fuzz/$target" -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || status=$?
  elapsed=$(($(date +%s) - start))
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  found=$(($(find "$findings" -type f | wc -l) - before))
  if ((status != 0 && found == 0)); then
    found=1 # the fuzzer stopped on something it did not save (an error in the target itself): see the log
  fi
  printf '%-28s %12s executions %6d s %3d findings\n' "$target" "${executions:-?}" "$elapsed" "$found"
  ((found == 0)) || failed=1
done
exit $failed
