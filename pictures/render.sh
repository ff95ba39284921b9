#!/usr/bin/env bash
# Renders the editable SVG sources into the pictures the programs compile in: each at the SVG's
# own size, and at twice that for screens of double density (Qt's NAME@2x naming, which the
# programs pick by the screen's device pixel ratio).
#   NAME.jpg.svg -> NAME.jpg, NAME@2x.jpg  progressive JPEG, on white
#   NAME.png.svg -> NAME.png, NAME@2x.png  PNG, transparent
# Needs rsvg-convert (librsvg2-bin), pngtopnm (netpbm) and cjpeg (libjpeg-turbo-progs).
# Usage: pictures/render.sh [SVG...]   (no argument: every source below pictures/)
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -eq 0 ]; then
    mapfile -t sources < <(find . -name '*.jpg.svg' -o -name '*.png.svg' | sort)
else
    sources=("$@")
fi
for svg in "${sources[@]}"; do
    name=${svg%.svg}
    for zoom in 1 2; do
        if [ "$zoom" -eq 1 ]; then
            out=$name
        else
            out=${name%.*}@${zoom}x.${name##*.}
        fi
        case "$svg" in
        *.jpg.svg)
            tmp=$(mktemp --suffix=.ppm)
            rsvg-convert --zoom="$zoom" --background-color=white --format=png "$svg" |
                pngtopnm 2>/dev/null >"$tmp" || { rm -f "$tmp"; exit 1; }
            cjpeg -progressive -optimize -quality 92 -outfile "$out" "$tmp"
            rm -f "$tmp"
            ;;
        *.png.svg)
            rsvg-convert --zoom="$zoom" --format=png --output "$out" "$svg"
            ;;
        *) echo "render.sh: $svg is neither NAME.jpg.svg nor NAME.png.svg" >&2; exit 1 ;;
        esac
        echo "$out"
    done
done
