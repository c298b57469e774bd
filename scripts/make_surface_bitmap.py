#!/usr/bin/env python3
"""Writes a module's one-colour 8-bit bitmap resource.

    make_surface_bitmap.py OUT [WIDTH HEIGHT COLOURS FILL_INDEX RED GREEN BLUE]

Without the optional arguments: the cockpit module's surface, 512 x 512, 130 palette entries,
every pixel entry 129, which is RGB (1, 1, 1)."""
import struct
import sys

args = [int(a) for a in sys.argv[2:]] or [512, 512, 130, 129, 1, 1, 1]
if len(args) != 7:
    sys.exit(__doc__)
WIDTH, HEIGHT, COLOURS, FILL_INDEX, RED, GREEN, BLUE = args

palette = bytearray(4 * COLOURS)
palette[4 * FILL_INDEX:4 * FILL_INDEX + 3] = bytes((BLUE, GREEN, RED))  # then reserved
row = bytes([FILL_INDEX]) * WIDTH + bytes(-WIDTH % 4)  # rows padded to 4 bytes
pixels = row * HEIGHT
offset = 14 + 40 + len(palette)
info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 2835, 2835, COLOURS,
                   0)
header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
with open(sys.argv[1], "wb") as out:
    out.write(header + info + palette + pixels)
