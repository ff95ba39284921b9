#!/usr/bin/env bash
# Fails when translations/veltrane_en.ts is not the file lupdate writes from today's sources: a
# text added, changed or removed in the code or a form without the file following it. Run
# `cmake --build build --target update_translations`, translate what it marks unfinished and
# commit the file.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build build --target update_translations >/dev/null
if ! git diff --quiet -- translations/veltrane_en.ts; then
    git --no-pager diff -- translations/veltrane_en.ts | head -n 80
    echo "translations: translations/veltrane_en.ts is behind the sources (its changes above)"
    exit 1
fi
if grep -q 'type="unfinished"' translations/veltrane_en.ts; then
    grep -n -B3 'type="unfinished"' translations/veltrane_en.ts
    echo "translations: texts above without their English"
    exit 1
fi
echo "translations: translations/veltrane_en.ts as lupdate writes it, every text translated"
