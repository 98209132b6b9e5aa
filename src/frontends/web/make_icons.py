#!/usr/bin/env python3
"""Writes the site's icons, icon-192.png and icon-512.png, into this folder:
a console screen with a prompt and a cursor on the page's dark colour.
Run it again only to change them; the build copies the files as they are."""
import struct
import zlib
from pathlib import Path

BACKGROUND = (16, 16, 16)
FRAME = (224, 224, 224)
SCREEN = (0, 0, 0)
TEXT = (120, 220, 140)


def pixel(x, y):
    """The colour at (x, y) of the icon drawn on a 1x1 square."""
    if 0.12 <= x <= 0.88 and 0.18 <= y <= 0.82:
        if 0.16 <= x <= 0.84 and 0.22 <= y <= 0.78:
            # A prompt, ">", and a cursor bar after it.
            px, py = (x - 0.24) / 0.16, (y - 0.36) / 0.28
            if 0 <= px <= 1 and 0 <= py <= 1 and abs(px - (0.5 - abs(py - 0.5))) < 0.14:
                return TEXT
            if 0.50 <= x <= 0.68 and 0.58 <= y <= 0.64:
                return TEXT
            return SCREEN
        return FRAME
    return BACKGROUND


def png(size):
    rows = b"".join(
        b"\0" + bytes(c for x in range(size) for c in pixel((x + 0.5) / size, (y + 0.5) / size))
        for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


here = Path(__file__).resolve().parent
for size in (192, 512):
    (here / f"icon-{size}.png").write_bytes(png(size))
