#!/usr/bin/env bash
# Makes the Wine prefix $WINEPREFIX ready for the Windows build's programs, once: Wine's own
# set-up, and the sans-serif face of the Linux desktop standing in for the dialog fonts Wine
# draws with, whose own have no Cyrillic (Windows has them). Safe to call from programs started
# side by side: the first makes the prefix, the others wait for it.
set -euo pipefail
: "${WINEPREFIX:?}"
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/.veltrane-ready" ] && exit 0

export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wineboot --init >/dev/null 2>&1
for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "MS Sans Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
        /d "Liberation Sans" /f >/dev/null 2>&1
done
wineserver --wait
touch "$WINEPREFIX/.veltrane-ready"
