#!/usr/bin/env bash
# Runs a test program with a small file system of its own (a 256 KiB tmpfs in a private mount
# namespace), whose path it gets in VELTRANE_SMALL_DISK, so that it can fill it up. The program
# runs without any capability, so that read-only files and folders are what they say to it, as
# to an ordinary user.
set -euo pipefail
disk=$(mktemp -d)
trap 'rmdir "$disk" 2>/dev/null || true' EXIT
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
# shellcheck disable=SC2016 # the inner shell expands its own arguments
"${namespace[@]}" sh -c 'mount -t tmpfs -o size=256k tmpfs "$1" && shift && exec "$@"' \
    sh "$disk" setpriv --bounding-set=-all --inh-caps=-all \
    env VELTRANE_SMALL_DISK="$disk" "$@"
