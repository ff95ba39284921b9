#!/usr/bin/env bash
# Fails when a C++ source differs from the repository's .clang-format style; prints where.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format >&2
# Each program's folder, from the build's list of programs, and the shared ones.
cmake --preset default >/dev/null
# shellcheck source=build/programs.sh
source build/programs.sh
find common "${veltrane_programs[@]}" tests fuzz bench -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run --Werror
echo "format: every source as .clang-format has it"
