#!/usr/bin/env bash
# Configures and builds Veltrane in build/ with the CMake preset "default"; the programs land in
# build/bin/. Usage: scripts/build.sh [BUILD_PRESET] ("programs" builds the five programs only).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset "${1:-default}" --parallel "$(nproc)"
