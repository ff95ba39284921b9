#!/usr/bin/env bash
# Configures and builds Veltrane in build/ (or $VELTRANE_BUILD_DIR); the programs land in bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${VELTRANE_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
