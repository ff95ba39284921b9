#!/usr/bin/env bash
# Runs a test program as an ordinary user, for whom read-only files and folders are what they
# say. As root it copies the program where "nobody" may run it and runs it as nobody; as anyone
# else it just runs it.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
program=$1
shift
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
cp "$program" "$place/"
chmod 755 "$place" "$place/$(basename "$program")"
cd "$place"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$place" XDG_CONFIG_HOME="$place/config" "$place/$(basename "$program")" "$@"
