#!/usr/bin/env bash
# Times each program's start as a user waits for it: the real executable started as a process,
# from the start until its window is mapped (with its "More" panel closed, as it starts), on a
# virtual X display with a window manager, against a bare Qt window with one control of each kind,
# started in turn. hubrel starts with its window shown, as its starting settings ask, and with no
# notification area, so that its window is what maps. Prints the medians, their spread and the
# ratios. Installs what it needs and builds the programs and the bench first.
# Usage: bench/bench_startup.sh [PAIRS] (30 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-30}
bash scripts/install-deps.sh xvfb x11-utils openbox libxcb1-dev
cmake --preset default >/dev/null
# shellcheck source=build/programs.sh
source build/programs.sh # the programs' roles and executables
nice cmake --build build --target "${veltrane_programs[@]}" bench_startup bare_window

# The programs run from a folder of their own, laid out as installed, with the starting settings.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r build/bin/. "$folder"
cp launcher/global.ini "$folder"
programs=()
for role in "${veltrane_programs[@]}"; do
    programs+=("$folder/${veltrane_executable[$role]}")
done
bash tests/support/desktop_session.sh --window-manager \
    build/bench/bench_startup build/bench/bare_window "$pairs" "${programs[@]}"
