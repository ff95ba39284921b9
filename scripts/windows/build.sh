#!/usr/bin/env bash
# Builds Veltrane for 64-bit Windows in build-windows/ (the CMake preset "windows"), with the
# MinGW-w64 cross compilers and the Qt that build-qt.sh makes once per machine. The programs land
# in build-windows/bin/. Usage: scripts/windows/build.sh [BUILD_PRESET] ("windows-programs" builds
# the five programs only).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/windows/build-qt.sh >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset "${1:-windows}" --parallel "$(nproc)"
