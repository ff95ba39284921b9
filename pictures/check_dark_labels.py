#!/usr/bin/env python3
"""Measures, in the dark pictures, the contrast of the dark scheme's text over the areas where
the windows lay labels straight on a picture (the areas each SVG keeps free of drawing, the
labels' places in the .ui forms). Every pixel of an area, at 1x and 2x, must leave the text that
stands there a contrast of at least 4.5:1 (WCAG 2 relative luminance); prints the worst for each
of the three text colours and exits with 1 if one that stands there falls short.
Needs djpeg (libjpeg-turbo-progs). Usage: pictures/check_dark_labels.py
"""

import os
import subprocess
import sys

TEXT = {"text": "#e6e6e6", "result": "#ff6b6b", "link": "#7ab8ff"}
MINIMUM = 4.5

# picture: [(area, x, y, width, height, the text colours that stand there)], in the picture's own
# (1x) pixels
AREAS = {
    "sound_pressure/room.jpg": [
        ("SPL caption and result", 100, 4, 115, 22, ("text", "result")),
        ("distance label", 0, 118, 270, 21, ("text",)),
    ],
    "surround/wall.jpg": [
        ("width label", 127, 64, 113, 41, ("text",)),
        ("its [?]", 207, 83, 19, 16, ("link",)),
        ("distance label", 18, 218, 154, 42, ("text",)),
        ("its [?]", 143, 238, 19, 16, ("link",)),
    ],
    "surround/ceiling.jpg": [
        ("distance label", 23, 128, 181, 41, ("text",)),
        ("its [?]", 182, 147, 19, 16, ("link",)),
        ("width label", 2, 233, 199, 24, ("text",)),
        ("its [?]", 178, 236, 19, 16, ("link",)),
    ],
    # fanlo's labels stand on panels filled with the window colour, not on the picture.
}


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def hex_luminance(colour):
    return luminance(tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5)))


def read_jpeg(path):
    """Width, height and the rows of (r, g, b) pixels of a JPEG, decoded by djpeg."""
    ppm = subprocess.run(["djpeg", "-pnm", path], check=True, capture_output=True).stdout
    fields, position = [], 0
    while len(fields) < 4:  # "P6", width, height, maximum, each after white space
        while ppm[position : position + 1].isspace():
            position += 1
        start = position
        while not ppm[position : position + 1].isspace():
            position += 1
        fields.append(ppm[start:position])
    width, height = int(fields[1]), int(fields[2])
    data = ppm[position + 1 :]
    return width, height, data


def brightest(path, zoom, x, y, width, height):
    picture_width, _, data = read_jpeg(path)
    worst = 0.0
    for row in range(y * zoom, (y + height) * zoom):
        for column in range(x * zoom, (x + width) * zoom):
            i = 3 * (row * picture_width + column)
            worst = max(worst, luminance(data[i : i + 3]))
    return worst


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    failed = False
    for picture, areas in AREAS.items():
        folder, name = picture.split("/")
        stem, extension = name.rsplit(".", 1)
        for area, x, y, width, height, standing in areas:
            for zoom, file in ((1, name), (2, f"{stem}@2x.{extension}")):
                ground = brightest(f"{folder}/dark/{file}", zoom, x, y, width, height)
                contrasts = {
                    role: (hex_luminance(colour) + 0.05) / (ground + 0.05)
                    for role, colour in TEXT.items()
                }
                low = min(contrasts[role] for role in standing)
                failed |= low < MINIMUM
                print(
                    f"{'FAIL' if low < MINIMUM else 'ok  '} {folder}/dark/{file}: {area}: "
                    + ", ".join(
                        f"{role} {value:.2f}:1" + ("" if role in standing else " (not there)")
                        for role, value in contrasts.items()
                    )
                )
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
