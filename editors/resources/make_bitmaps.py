#!/usr/bin/python3
# Writes the brush pattern bitmaps (8 x 8, black on white) and the two arrow glyphs of
# the editors as PNG files beside this script.
import os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))

def png(name, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for ch in r for v in ((0, 0, 0) if ch == "#" else (255, 255, 255)))
                   for r in rows)
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, name + ".png"), "wb") as f:
        f.write(data)

def grid(f):
    return ["".join("#" if f(x, y) else "." for x in range(8)) for y in range(8)]

patterns = [
    grid(lambda x, y: not ((x + 2 * y) % 5 == 0)),          # Fill 80%
    grid(lambda x, y: (x + y) % 5 not in (0, 2)),           # Fill 60%
    grid(lambda x, y: (x + y) % 5 in (0, 2)),               # Fill 40%
    grid(lambda x, y: (x + 2 * y) % 5 == 0),                # Fill 20%
    grid(lambda x, y: (x + 3 * y) % 10 == 0),               # Fill 10%
    grid(lambda x, y: y % 4 == (x % 4 if x % 8 < 4 else 3 - x % 4)),  # Zig zag
    grid(lambda x, y: x % 4 == 0),                          # Vertical small
    grid(lambda x, y: y % 4 == 0),                          # Horiz. small
    grid(lambda x, y: (x + y) % 4 == 0),                    # Diag. small
    grid(lambda x, y: (x - y) % 4 == 0),                    # Back Diag. small
    grid(lambda x, y: x % 4 == 0 or y % 4 == 0),            # Cross small
    grid(lambda x, y: (x + y) % 4 == 0 or (x - y) % 4 == 0),  # Diag. Cross small
]
for i, p in enumerate(patterns, 1):
    png("JovBrush%d" % i, p)

up = ["".join("#" if abs(x - 4) <= y - 1 and y >= 1 else "." for x in range(9)) for y in range(6)]
png("JOVARROWUP", up)
png("JOVARROWDOWN", up[::-1])
