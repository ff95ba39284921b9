#!/usr/bin/env bash
# Builds the DEB package and checks it with lintian, Debian's package checker: any error or
# warning fails. Run as root on a machine that may install packages (CI), or with sudo at hand.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh lintian
deb=$(bash scripts/package.sh | tail -n 1)

run=()
if [ "$(id -u)" -eq 0 ]; then
    # lintian unpacks and inspects what it is given and warns against doing that as root: an
    # unprivileged user checks a copy instead.
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    chmod 755 "$copy"
    install -m 644 "$deb" "$copy/"
    deb=$copy/$(basename "$deb")
    run=(runuser -u nobody --)
fi
echo "== lintian $(basename "$deb")"
"${run[@]}" lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no errors, no warnings"
