#!/usr/bin/env bash
# Fails when translations/veltrane_en.ts is not the file lupdate writes from today's sources: a
# text added, changed or removed in the code or a form without the file following it. Run
# `cmake --build build --target update_translations`, translate what it marks unfinished and
# commit the file.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
committed=$(mktemp)
trap 'rm -f "$committed"' EXIT
cp translations/veltrane_en.ts "$committed"
cmake --build build --target update_translations >/dev/null
if ! cmp -s "$committed" translations/veltrane_en.ts; then
    diff -u "$committed" translations/veltrane_en.ts | head -n 80 || true
    echo "translations: translations/veltrane_en.ts is behind the sources (lupdate's changes above)"
    exit 1
fi
if grep -q 'type="unfinished"' translations/veltrane_en.ts; then
    grep -n -B3 'type="unfinished"' translations/veltrane_en.ts
    echo "translations: texts above without their English"
    exit 1
fi
echo "translations: translations/veltrane_en.ts as lupdate writes it, every text translated"
