#!/usr/bin/env bash
# Installs what is missing, builds, and starts the suite: the launcher, which starts the four
# calculators lying beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "${VELTRANE_BUILD_DIR:-build}/bin/hubrel"
