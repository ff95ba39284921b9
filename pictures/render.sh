#!/usr/bin/env bash
# Renders the editable SVG sources into the pictures the programs compile in.
#   NAME.jpg.svg -> NAME.jpg  progressive JPEG at the SVG's own size, on white
#   NAME.png.svg -> NAME.png  PNG at the SVG's own size, transparent
# Needs rsvg-convert (librsvg2-bin) and cjpeg (libjpeg-turbo-progs).
# Usage: pictures/render.sh [SVG...]   (no argument: every source below pictures/)
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -eq 0 ]; then
    mapfile -t sources < <(find . -name '*.jpg.svg' -o -name '*.png.svg' | sort)
else
    sources=("$@")
fi
for svg in "${sources[@]}"; do
    case "$svg" in
    *.jpg.svg)
        out=${svg%.svg}
        tmp=$(mktemp --suffix=.ppm)
        rsvg-convert --background-color=white --format=png "$svg" |
            pngtopnm 2>/dev/null >"$tmp" || { rm -f "$tmp"; exit 1; }
        cjpeg -progressive -optimize -quality 92 -outfile "$out" "$tmp"
        rm -f "$tmp"
        ;;
    *.png.svg)
        out=${svg%.svg}
        rsvg-convert --format=png --output "$out" "$svg"
        ;;
    *) echo "render.sh: $svg is neither NAME.jpg.svg nor NAME.png.svg" >&2; exit 1 ;;
    esac
    echo "$out"
done
