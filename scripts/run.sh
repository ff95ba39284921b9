#!/usr/bin/env bash
# Installs what is missing, builds the five programs, and starts the suite: the launcher, which
# starts the four calculators lying beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh programs
# shellcheck source=build/programs.sh
source build/programs.sh
exec "build/bin/${veltrane_executable[launcher]}"
