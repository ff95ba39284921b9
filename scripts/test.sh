#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
# The launcher's window is tested in a virtual X session with a real notification area; the
# numbers are tested with the C library in a locale whose decimal point is two bytes long.
bash scripts/install-deps.sh xvfb trayer openbox xdotool x11-utils weston dbus desktop-file-utils \
    locales
bash scripts/build.sh
ctest --preset default --parallel "$(nproc)"
