#!/usr/bin/env bash
# Renders the editable SVG sources into the pictures the programs compile in: each at the SVG's
# own size, and at twice that for screens of double density (Qt's NAME@2x naming, which the
# programs pick by the screen's device pixel ratio).
#   NAME.jpg.svg -> NAME.jpg, NAME@2x.jpg  progressive JPEG, on the light window colour
#   NAME.png.svg -> NAME.png, NAME@2x.png  PNG, transparent
# and, from the same source, the variant for the dark colour scheme beside them in dark/
# (dark/NAME.jpg on the dark window colour, dark/NAME.png transparent; both schemes' colours are
# those of common/colours.ini). The dark variant is the same drawing with its colours mapped by
# darken.py: neutral colours (white, greys, black) have their lightness turned over, white
# becoming the dark window colour and black the dark text colour; saturated accent colours keep
# their colour, raised in lightness where they are too dark to read on dark. A source marks with
# data-dark="keep" what keeps its colours (white on a coloured tile, skin) and with
# data-dark-NAME="V" an attribute that differs in the dark variant (a stronger veil under a
# label). The contrast test (tests/desktop/tst_contrast) measures the windows' labels over the
# pictures as the windows draw them, in both schemes and at 1x to 2x.
# The program icons (icon.png) show on the desktop's panel and in its menu, whatever the programs'
# scheme: they have one look, and no dark variant. A program's icon is its only one: its window,
# its menu entry, its tile and item in hubrel's window and tray menu, and hubrel's tray all show
# it. Nor has a picture whose dark variant comes out the same as it (the launcher's coloured
# menu pictures): the programs show the light one then. Each program icon is also packed, at the
# sizes Windows shows, into icon.ico (make_ico.py), the icon of the program's Windows executable.
# Needs rsvg-convert (librsvg2-bin), pngtopnm (netpbm), cjpeg (libjpeg-turbo-progs) and python3.
# Usage: pictures/render.sh [SVG...]   (no argument: every source below pictures/)
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -eq 0 ]; then
    mapfile -t sources < <(find . -name '*.jpg.svg' -o -name '*.png.svg' | sort)
else
    sources=("$@")
fi

light_ground=$(python3 darken.py --colour light window)
dark_ground=$(python3 darken.py --colour dark window)

# render SVG OUTPUT ZOOM BACKGROUND
render() {
    local svg=$1 out=$2 zoom=$3 background=$4
    case "$out" in
    *.jpg)
        local tmp
        tmp=$(mktemp --suffix=.ppm)
        rsvg-convert --zoom="$zoom" --background-color="$background" --format=png "$svg" |
            pngtopnm 2>/dev/null >"$tmp" || { rm -f "$tmp"; return 1; }
        cjpeg -progressive -optimize -quality 92 -outfile "$out" "$tmp"
        rm -f "$tmp"
        ;;
    *.png)
        rsvg-convert --zoom="$zoom" --format=png --output "$out" "$svg"
        ;;
    esac
}

for svg in "${sources[@]}"; do
    case "$svg" in
    *.jpg.svg | *.png.svg) ;;
    *) echo "render.sh: $svg is neither NAME.jpg.svg nor NAME.png.svg" >&2; exit 1 ;;
    esac
    name=${svg%.svg}
    case "$svg" in
    icon.png.svg | */icon.png.svg) dark= ;;
    *) dark=$(dirname "$name")/dark/$(basename "$name") ;;
    esac
    for zoom in 1 2; do
        suffix=
        [ "$zoom" -eq 1 ] || suffix=@${zoom}x
        out=${name%.*}$suffix.${name##*.}
        render "$svg" "$out" "$zoom" "$light_ground"
        echo "$out"
        if [ -n "$dark" ]; then
            mkdir -p "$(dirname "$dark")"
            out=${dark%.*}$suffix.${dark##*.}
            python3 darken.py "$svg" | render /dev/stdin "$out" "$zoom" '#202020'
            echo "$out"
        fi
    done
    if [ -n "$dark" ] && cmp -s "$name" "$dark" &&
        cmp -s "${name%.*}@2x.${name##*.}" "${dark%.*}@2x.${dark##*.}"; then
        rm "$dark" "${dark%.*}@2x.${dark##*.}"
        echo "$dark: the same as $name, left out"
    fi
    if [ "$(basename "$svg")" = icon.png.svg ]; then
        sizes=()
        for size in 16 20 24 32 40 48 64 128 256; do
            sizes+=("$(mktemp --suffix=.png)")
            rsvg-convert --width="$size" --height="$size" --format=png --output "${sizes[-1]}" "$svg"
        done
        python3 make_ico.py "$(dirname "$svg")/icon.ico" "${sizes[@]}"
        rm "${sizes[@]}"
        echo "$(dirname "$svg")/icon.ico"
    fi
done
