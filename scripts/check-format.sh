#!/usr/bin/env bash
# Fails when a C++ source differs from the repository's .clang-format style; prints where.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format >&2
find common sound_pressure surround dispersion filter_q launcher tests fuzz bench \
    -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
echo "format: every source as .clang-format has it"
