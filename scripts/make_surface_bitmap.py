#!/usr/bin/env python3
"""Writes the cockpit module's surface bitmap: 512 x 512, 8 bits per pixel, 130 palette entries,
every pixel entry 129, which is RGB (1, 1, 1)."""
import struct
import sys

WIDTH = HEIGHT = 512
COLOURS = 130
FILL_INDEX = 129

palette = bytearray(4 * COLOURS)
palette[4 * FILL_INDEX:4 * FILL_INDEX + 3] = bytes((1, 1, 1))  # blue, green, red, reserved
pixels = bytes([FILL_INDEX]) * (WIDTH * HEIGHT)
offset = 14 + 40 + len(palette)
info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 2835, 2835, COLOURS,
                   0)
header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
with open(sys.argv[1], "wb") as out:
    out.write(header + info + palette + pixels)
