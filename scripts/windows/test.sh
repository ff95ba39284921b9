#!/usr/bin/env bash
# Builds Veltrane for Windows and runs its tests under Wine: every test that needs no X11
# desktop, screen reader bus or Wayland compositor, on Qt's offscreen platform, in a private Wine
# prefix (~/.cache/veltrane/wine).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh wine wine64 xvfb xauth
bash scripts/windows/build.sh
xvfb-run --auto-servernum ctest --preset windows --parallel "$(nproc)"
