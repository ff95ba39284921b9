#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows offscreen, no display needed): the
# Linux build's, then the Windows build's under Wine (scripts/windows/test.sh, which builds the Qt
# for Windows first where this machine has none yet).
set -euo pipefail
cd "$(dirname "$0")/.."
# The launcher's window is tested in a virtual X session with a real notification area; the
# numbers are tested with the C library in a locale whose decimal point is two bytes long.
bash scripts/install-deps.sh xvfb trayer openbox xdotool x11-utils weston dbus desktop-file-utils \
    locales
bash scripts/build.sh
ctest --preset default --parallel "$(nproc)"
bash scripts/windows/test.sh
