#!/usr/bin/env bash
# Installs what is missing, builds, and makes the DEB package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev >&2
bash scripts/build.sh >&2
(cd build && cpack -G DEB >&2)
# The newest package, should an older version lie beside it.
find "$PWD/build" -maxdepth 1 -name 'veltrane_*.deb' -printf '%T@ %p\n' | sort -n | tail -n 1 |
    cut -d ' ' -f 2-
