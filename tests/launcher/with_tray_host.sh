#!/usr/bin/env bash
# Runs a test program as a desktop session would see it: on a virtual X display of its own, with
# a notification area (trayer) for tray icons. Needs xvfb, trayer and x11-utils.
set -euo pipefail

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb=$!
tray=
cleanup() {
    [ -n "$tray" ] && kill "$tray" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -f "$displayfile"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
display=:$(head -n 1 "$displayfile")
export DISPLAY=$display

trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    --transparent false >/dev/null 2>&1 &
tray=$!
for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q '"panel"' && break
    sleep 0.05
done

# No session bus: Qt then docks its tray icons through the X11 protocol trayer speaks.
env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$@"
