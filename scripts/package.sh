#!/usr/bin/env bash
# Installs what is missing, builds, and makes the DEB package; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh dpkg-dev >&2
bash scripts/build.sh >&2
build_dir=${VELTRANE_BUILD_DIR:-build}
(cd "$build_dir" && cpack -G DEB >&2)
ls -t "$PWD/$build_dir"/veltrane_*.deb | head -n 1
