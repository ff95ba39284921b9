#!/usr/bin/env bash
# Builds the DEB package and checks it with lintian, Debian's package checker: any error,
# warning, information or pedantic note fails. Run as root on a machine that may install packages (CI), or with sudo at hand.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh lintian
deb=$(bash scripts/package.sh | tail -n 1)

run=()
if [ "$(id -u)" -eq 0 ]; then
    # lintian unpacks and inspects what it is given and warns against doing that as root: an
    # unprivileged user checks a copy instead, in a folder of its own under /tmp (whatever TMPDIR
    # says) and from there, for lintian fails in a working folder that user may not enter (the
    # checkout in root's home or in a private temporary folder).
    copy=$(mktemp -d -p /tmp)
    trap 'rm -rf "$copy"' EXIT
    chmod 755 "$copy"
    install -m 644 "$deb" "$copy/"
    deb=$copy/$(basename "$deb")
    run=(runuser -u nobody --)
    cd "$copy"
fi
echo "== lintian $(basename "$deb")"
"${run[@]}" lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb"
echo "lintian: nothing reported, pedantic notes included"
