#!/usr/bin/env python3
"""Writes the dark variant of a picture's SVG source to standard output, for render.sh.

Every colour of the drawing goes through one mapping, in the OKLCh space (perceptual lightness,
chroma, hue):
  - neutral colours (chroma up to NEUTRAL_CHROMA: white, greys, black, faintly tinted greys) have
    their lightness turned over, white becoming the dark scheme's window colour and black its
    text colour (common/colours.ini), hue and chroma kept: the paper turns dark, the ink light;
  - accent colours (chroma from ACCENT_CHROMA up: the colour maps, arrows, shirts, buttons) keep
    their colour, only raised to ACCENT_LIGHTNESS where they are darker, to read on dark;
  - colours between the two are blended from both, so that gradients stay smooth.
The source steers this with two kinds of attributes, which the light rendering ignores:
  data-dark="keep"   this element and all it holds keep their colours (white on a coloured
                     tile, people's skin and hair, a dimension line over a bright colour map);
  data-dark-NAME="V" the dark variant sets the attribute NAME to V (a stronger veil under a
                     label, say).
Filters (the blurs) work in sRGB in the dark variant: see darken().
Usage: darken.py SOURCE.svg > dark.svg
       darken.py --colour SCHEME NAME   (prints a colour of common/colours.ini, for render.sh)
"""

import configparser
import os

import math
import re
import sys
from xml.dom import minidom

COLOURS = configparser.ConfigParser(interpolation=None)
COLOURS.read(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common", "colours.ini"))
GROUND = COLOURS["dark"]["window"]  # where white goes
INK = COLOURS["dark"]["text"]  # where black goes
NEUTRAL_CHROMA = 0.04
ACCENT_CHROMA = 0.10
ACCENT_LIGHTNESS = 0.62

COLOUR_ATTRIBUTES = ("fill", "stroke", "stop-color", "color", "flood-color", "lighting-color")
HEX = re.compile(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b")


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def from_linear(c):
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def oklch(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) == 3:
        h = "".join(d * 2 for d in h)
    r, g, b = (to_linear(int(h[i : i + 2], 16) / 255) for i in (0, 2, 4))
    l_ = (0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b) ** (1 / 3)
    m_ = (0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b) ** (1 / 3)
    s_ = (0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b) ** (1 / 3)
    lightness = 0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_
    a = 1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_
    b = 0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_
    return lightness, math.hypot(a, b), math.atan2(b, a)


def linear_rgb(lightness, chroma, hue):
    a, b = chroma * math.cos(hue), chroma * math.sin(hue)
    l_ = (lightness + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m_ = (lightness - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s_ = (lightness - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (
        4.0767416621 * l_ - 3.3077115913 * m_ + 0.2309699292 * s_,
        -1.2684380046 * l_ + 2.6097574011 * m_ - 0.3413193965 * s_,
        -0.0041960863 * l_ - 0.7034186147 * m_ + 1.7076147010 * s_,
    )


def hex_from_oklch(lightness, chroma, hue):
    # Out of the sRGB gamut, the colour gives up chroma, keeping its lightness and hue.
    low, high = 0.0, chroma
    rgb = linear_rgb(lightness, chroma, hue)
    if not all(-1e-6 <= c <= 1 + 1e-6 for c in rgb):
        for _ in range(30):
            mid = (low + high) / 2
            if all(-1e-6 <= c <= 1 + 1e-6 for c in linear_rgb(lightness, mid, hue)):
                low = mid
            else:
                high = mid
        rgb = linear_rgb(lightness, low, hue)
    return "#" + "".join(
        f"{round(255 * min(1.0, max(0.0, from_linear(max(0.0, c))))):02x}" for c in rgb
    )


def smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


GROUND_LIGHTNESS = oklch(GROUND)[0]
INK_LIGHTNESS = oklch(INK)[0]


def dark(hex_colour):
    lightness, chroma, hue = oklch(hex_colour)
    accent = smoothstep(NEUTRAL_CHROMA, ACCENT_CHROMA, chroma)
    turned = INK_LIGHTNESS + (GROUND_LIGHTNESS - INK_LIGHTNESS) * lightness
    kept = max(lightness, ACCENT_LIGHTNESS)
    return hex_from_oklch((1 - accent) * turned + accent * kept, chroma, hue)


def darken_value(value):
    return HEX.sub(lambda m: dark(m.group(0)), value)


def darken(element, keep=False):
    if element.tagName == "filter":
        # Blurred in 8-bit linear light, a dark colour fading out rounds up to a light rim.
        element.setAttribute("color-interpolation-filters", "sRGB")
    keep = keep or element.getAttribute("data-dark") == "keep"
    if element.hasAttribute("data-dark"):
        element.removeAttribute("data-dark")
    if not keep:
        for name in COLOUR_ATTRIBUTES:
            if element.hasAttribute(name):
                element.setAttribute(name, darken_value(element.getAttribute(name)))
        if element.hasAttribute("style"):
            element.setAttribute("style", darken_value(element.getAttribute("style")))
    for name in list(element.attributes.keys()):
        if name.startswith("data-dark-"):
            element.setAttribute(name[len("data-dark-") :], element.getAttribute(name))
            element.removeAttribute(name)
    for child in element.childNodes:
        if child.nodeType == child.ELEMENT_NODE:
            darken(child, keep)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--colour":
        print(COLOURS[sys.argv[2]][sys.argv[3]])
        return
    if len(sys.argv) != 2:
        sys.exit("usage: darken.py SOURCE.svg > dark.svg | darken.py --colour SCHEME NAME")
    document = minidom.parse(sys.argv[1])
    darken(document.documentElement)
    sys.stdout.write(document.toxml())


if __name__ == "__main__":
    main()
