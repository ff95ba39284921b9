#!/usr/bin/env python3
"""Works out ceiling layouts apart from the program, for its tests' expected figures.

The layout from its rules at 40 digits (mpmath): r = (H - h)·tan(angle / 2); the overlap's
largest step s (2r, r·√2 square or r·√3 hexagonal, r); n = ceil(L / s) a row, m = ceil(W / p)
rows with p = s (square) or s·√3/2 (hexagonal); steps L / n and W / m; hexagonal rows 2, 4, ...
one speaker fewer, midway between the others.

The covered share by another road than the program's arcs: the floor cut into thin strips across
its width, in each strip the covered length along the room taken exactly as a union of chords,
summed by the midpoint rule; run at two strip counts to show the digits that have settled.

    python3 ceiling_figures.py ANGLE H h L W square|hexagonal edge|minimum|full
"""

import math
import sys

from mpmath import mp, mpf, ceil, sqrt, tan, pi

mp.dps = 40


def layout(angle, ceiling, ears, length, width, pattern, overlap):
    r = (mpf(ceiling) - mpf(ears)) * tan(mpf(angle) * pi / 360)
    hexagonal = pattern == "hexagonal"
    s = {"edge": 2 * r, "minimum": r * sqrt(3 if hexagonal else 2), "full": r}[overlap]
    p = s * sqrt(3) / 2 if hexagonal else s
    length, width = mpf(length), mpf(width)
    n = max(1, int(ceil(length / s - mpf("1e-30"))))
    m = max(1, int(ceil(width / p - mpf("1e-30"))))
    a, q = length / n, width / m
    centres = []
    for row in range(m):
        shifted = hexagonal and n > 1 and row % 2 == 1
        y = (row + mpf(1) / 2) * q
        if shifted:
            centres += [((i + 1) * a, y) for i in range(n - 1)]
        else:
            centres += [((i + mpf(1) / 2) * a, y) for i in range(n)]
    return r, s, p, n, m, a, q, centres


def covered_share(r, length, width, centres, strips):
    r, length, width = float(r), float(length), float(width)
    rows = {}
    for x, y in centres:
        rows.setdefault(float(y), []).append(float(x))
    step = width / strips
    total = 0.0
    for k in range(strips):
        y = (k + 0.5) * step
        chords = []
        near = [(cx, cy) for cy, xs in rows.items() if abs(y - cy) < r for cx in xs]
        for cx, cy in near:
            d = y - cy
            if abs(d) < r:
                half = math.sqrt(r * r - d * d)
                chords.append((max(0.0, cx - half), min(length, cx + half)))
        chords.sort()
        reached, covered = 0.0, 0.0
        for start, end in chords:
            start = max(start, reached)
            if end > start:
                covered += end - start
                reached = end
        total += covered
    return total * step / (length * width)


def main():
    numbers = [text.replace(",", ".") for text in sys.argv[1:6]]
    angle, ceiling, ears, length, width = numbers
    pattern, overlap = sys.argv[6:8]
    r, s, p, n, m, a, q, centres = layout(angle, ceiling, ears, length, width, pattern, overlap)
    shifted_rows = m // 2 if pattern == "hexagonal" and n > 1 else 0
    print(f"r = {mp.nstr(r, 12)}, D = {mp.nstr(2 * r, 12)}, s = {mp.nstr(s, 12)}, "
          f"pitch at most {mp.nstr(p, 12)}")
    print(f"{n} a row, {m} rows, {len(centres)} in all ({shifted_rows} rows of {n - 1})")
    print(f"steps {mp.nstr(a, 12)} along, {mp.nstr(q, 12)} across; walls {mp.nstr(a / 2, 12)}"
          f" (shifted rows {mp.nstr(a if shifted_rows else a / 2, 12)}), {mp.nstr(q / 2, 12)}")
    for strips in (100_000, 200_000):
        share = covered_share(r, length, width, centres, strips)
        print(f"covered {100 * share:.5f} % ({strips} strips)")


if __name__ == "__main__":
    main()
