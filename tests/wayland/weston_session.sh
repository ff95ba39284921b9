#!/usr/bin/env bash
# Runs a command as a Wayland desktop session would see it: a session bus of its own
# (dbus-run-session) and a headless Weston compositor, with QT_QPA_PLATFORM=wayland and
# WAYLAND_DISPLAY set. Needs weston, qt6-wayland and dbus.
# Usage: weston_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if [ -z "${VELTRANE_IN_SESSION_BUS:-}" ]; then
    exec env VELTRANE_IN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=veltrane-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
    kill "$weston" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
for _ in $(seq 200); do [ -S "$runtime/$socket" ] && break; sleep 0.05; done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log" >&2; echo "weston did not start" >&2; exit 1; }

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
"$@"
