#!/usr/bin/env python3
"""Packs PNG pictures of one icon at several sizes into a Windows icon file (.ico), each size kept
as PNG, which Windows reads from Vista on. Usage: make_ico.py OUTPUT.ico SIZE.png..."""
import struct
import sys


def main():
    output, pictures = sys.argv[1], [open(path, "rb").read() for path in sys.argv[2:]]
    directory = b""
    offset = 6 + 16 * len(pictures)
    for picture in pictures:
        width, height = struct.unpack(">II", picture[16:24])  # the PNG's IHDR
        # 256 is written as 0; one plane, 32 bits a pixel.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(picture), offset)
        offset += len(picture)
    with open(output, "wb") as ico:
        ico.write(struct.pack("<HHH", 0, 1, len(pictures)) + directory + b"".join(pictures))


if __name__ == "__main__":
    main()
