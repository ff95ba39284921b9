#!/usr/bin/env bash
# Installs what is missing, builds, and makes the DEB package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev >&2
bash scripts/build.sh >&2
(cd build && cpack -G DEB >&2)
ls -t "$PWD"/build/veltrane_*.deb | head -n 1
