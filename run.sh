#!/usr/bin/env bash
# Installs what is missing, builds and starts VELK-QVT; arguments go to the program (e.g. --simulate).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja >/dev/null
cmake --build "$BUILD_DIR" --target velk-qvt
exec "$BUILD_DIR/app/velk-qvt" "$@"
