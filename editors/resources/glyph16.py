# The 16 x 16 pixel canvas of the bitmap scripts beside this file: dots, lines, boxes and
# circles, saved as PNG (RGB on a back colour, or RGBA on a transparent back).
import os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))

class Icon:
    def __init__(self, back=(255, 0, 255)):
        self.back = back
        self.p = [[back] * 16 for _ in range(16)]
    def dot(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.p[y][x] = c
    def rect(self, x0, y0, x1, y1, c):  # filled, both ends included
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)
    def frame(self, x0, y0, x1, y1, c):
        self.line(x0, y0, x1, y0, c); self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c); self.line(x1, y0, x1, y1, c)
    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy; x0 += sx
            if e2 <= dx:
                err += dx; y0 += sy
    def circle(self, cx, cy, r, c, fill=None):
        for y in range(16):
            for x in range(16):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if fill and d < r - 0.5:
                    self.dot(x, y, fill)
                elif abs(d - r) < 0.5:
                    self.dot(x, y, c)
    def save(self, name):
        colour_type = 6 if len(self.back) == 4 else 2
        raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in self.p)
        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, colour_type, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(HERE, name + ".png"), "wb") as f:
            f.write(data)
