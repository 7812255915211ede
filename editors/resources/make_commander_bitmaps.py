#!/usr/bin/python3
# Writes the 16 x 16 glyphs of the commander tool bar (RGBA, transparent background)
# beside this script.
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph16 import Icon

CLEAR = (0, 0, 0, 0)
K, W, R, G, B, Y, S, N, D, L = ((0, 0, 0, 255), (255, 255, 255, 255), (200, 0, 0, 255), (0, 140, 0, 255),
                                (0, 0, 210, 255), (250, 220, 0, 255), (128, 128, 128, 255),
                                (0, 0, 128, 255), (64, 64, 64, 255), (192, 192, 192, 255))

class Glyph(Icon):
    def __init__(self):
        super().__init__(CLEAR)
    def ring(self, cx, cy, r, c, skip=lambda x, y: False):
        for y in range(16):
            for x in range(16):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if abs(d - r) < 0.6 and not skip(x, y):
                    self.dot(x, y, c)
    def disc(self, cx, cy, r, c):
        for y in range(16):
            for x in range(16):
                if ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 < r:
                    self.dot(x, y, c)

glyphs = {}
def glyph(name):
    def wrap(f):
        g = Glyph(); f(g); glyphs[name] = g
        return f
    return wrap

@glyph("JovNormal")  # the mouse pointer
def _(g):
    for y in range(12):
        g.line(3, 1 + y, 3 + y * 7 // 11, 1 + y, W)
    g.line(3, 1, 3, 12, K); g.line(3, 1, 10, 8, K); g.line(10, 8, 7, 8, K)
    g.line(3, 12, 5, 10, K); g.line(5, 10, 7, 14, K); g.line(7, 8, 9, 13, K); g.line(7, 14, 9, 13, K)
    g.rect(6, 10, 7, 12, W); g.dot(8, 12, W)

@glyph("JovRotate")  # a circling arrow
def _(g):
    g.ring(8, 8, 5, B, skip=lambda x, y: x > 8 and y < 7)
    g.ring(8, 8, 4, B, skip=lambda x, y: x > 8 and y < 7)
    for d in range(4):
        g.line(10 + d, 3 - d + 2, 10 + d, 3 + d + 2, B)

@glyph("JovMove")  # arrows to the four sides
def _(g):
    g.line(8, 1, 8, 14, K); g.line(1, 8, 14, 8, K)
    for d in range(3):
        g.line(8 - d, 1 + d, 8 + d, 1 + d, K); g.line(8 - d, 14 - d, 8 + d, 14 - d, K)
        g.line(1 + d, 8 - d, 1 + d, 8 + d, K); g.line(14 - d, 8 - d, 14 - d, 8 + d, K)

@glyph("JovZoom")  # a magnifying glass
def _(g):
    g.disc(6, 6, 4.2, (200, 230, 255, 255)); g.ring(6, 6, 4.5, K)
    for d in range(5):
        g.line(9 + d, 10 + d, 10 + d, 9 + d, D); g.dot(10 + d, 10 + d, D)

@glyph("JovDepth")  # a box and its depth arrow
def _(g):
    g.rect(2, 6, 9, 13, Y); g.frame(2, 6, 9, 13, K)
    g.line(2, 6, 6, 2, K); g.line(9, 6, 13, 2, K); g.line(9, 13, 13, 9, K)
    g.line(6, 2, 13, 2, K); g.line(13, 2, 13, 9, K)
    for y in range(3, 6):
        g.line(7 + (5 - y), y, 12, y, (200, 170, 0, 255))
    for x in range(10, 13):
        g.line(x, 6 - (x - 9) + 1, x, 12 - (x - 9), (200, 170, 0, 255))

@glyph("JovEdit")  # a bar chart and a pencil
def _(g):
    g.line(1, 1, 1, 14, K); g.line(1, 14, 14, 14, K)
    g.rect(3, 8, 4, 13, R); g.rect(6, 5, 7, 13, G); g.rect(9, 10, 10, 13, B)
    for d in range(7):
        g.dot(14 - d, 2 + d, Y); g.dot(13 - d, 2 + d, D); g.dot(14 - d, 3 + d, D)
    g.dot(7, 9, K); g.dot(8, 8, K)

@glyph("JovPrint")  # a printer
def _(g):
    g.rect(4, 1, 11, 6, W); g.frame(4, 1, 11, 6, K)
    g.rect(1, 6, 14, 11, L); g.frame(1, 6, 14, 11, K); g.dot(12, 8, G)
    g.rect(4, 10, 11, 14, W); g.frame(4, 10, 11, 14, K); g.line(6, 12, 9, 12, S)

@glyph("JovCopy")  # two pages
def _(g):
    g.rect(1, 1, 8, 10, W); g.frame(1, 1, 8, 10, K)
    for y in (3, 5, 7):
        g.line(3, y, 6, y, S)
    g.rect(6, 5, 14, 14, W); g.frame(6, 5, 14, 14, N)
    for y in (7, 9, 11):
        g.line(8, y, 12, y, N)

@glyph("JovSave")  # a disk
def _(g):
    g.rect(1, 1, 14, 14, N); g.frame(1, 1, 14, 14, K)
    g.rect(4, 1, 11, 6, W); g.rect(9, 2, 10, 5, N)
    g.rect(3, 9, 12, 14, L); g.line(5, 11, 10, 11, S)

@glyph("JovView3D")  # a cube
def _(g):
    g.rect(2, 6, 10, 14, (90, 150, 255, 255)); g.frame(2, 6, 10, 14, K)
    for i in range(4):
        g.line(3 + i, 5 - i, 11 + i, 5 - i, (160, 200, 255, 255))
        g.line(11 + i, 5 - i, 11 + i, 13 - i, (40, 90, 200, 255))
    g.line(2, 6, 6, 2, K); g.line(10, 6, 14, 2, K); g.line(10, 14, 14, 10, K)
    g.line(6, 2, 14, 2, K); g.line(14, 2, 14, 10, K)

for name, g in glyphs.items():
    g.save(name)
