#!/usr/bin/env bash
# Times ludvar's start as a user waits for it: the real executable started as a process, from the
# start until its window is mapped, on a virtual X display with a window manager, with a
# 100,000-line catalogue in its program folder against a one-line one, started in turn. Prints the
# medians and the difference. Installs what it needs and builds ludvar and the bench first.
# Usage: bench/bench_catalogue.sh [PAIRS] (20 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh xvfb x11-utils openbox libxcb1-dev
cmake --preset default >/dev/null
cmake --build build --target sound_pressure bench_catalogue
# shellcheck source=build/programs.sh
source build/programs.sh # the programs' executables
exec bash tests/support/desktop_session.sh --window-manager \
    build/bench/bench_catalogue "build/bin/${veltrane_executable[sound_pressure]}" "$@"
