#!/usr/bin/python3
# Writes the 16 x 16 bitmaps of the tool classes for the tools gallery and the tools
# page beside this script. The bottom-left pixel (magenta) is the transparent colour.
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph16 import Icon

BACK = (255, 0, 255)
K, W, R, G, B, Y, S, N, O = (0, 0, 0), (255, 255, 255), (220, 0, 0), (0, 150, 0), (0, 0, 220), \
    (255, 230, 0), (128, 128, 128), (0, 0, 128), (255, 140, 0)

def axes(i):
    i.line(1, 1, 1, 14, K); i.line(1, 14, 14, 14, K)

icons = {}
def icon(name):
    def wrap(f):
        i = Icon(); f(i); icons[name] = i
        return f
    return wrap

@icon("TCursorTool")
def _(i): axes(i); i.line(8, 2, 8, 13, R); i.line(2, 7, 14, 7, R); i.rect(7, 6, 9, 8, R)
@icon("TDragMarksTool")
def _(i): axes(i); i.rect(6, 2, 13, 6, Y); i.frame(6, 2, 13, 6, K); i.line(9, 7, 5, 11, K); i.rect(4, 11, 6, 13, B)
@icon("TAxisArrowTool")
def _(i):
    i.line(1, 8, 14, 8, K)
    for d in range(4): i.line(1 + d, 8 - d, 1 + d, 8 + d, B); i.line(14 - d, 8 - d, 14 - d, 8 + d, B)
@icon("TDrawLineTool")
def _(i): axes(i); i.line(3, 12, 13, 3, R); i.rect(2, 11, 4, 13, K); i.rect(12, 2, 14, 4, K)
@icon("TNearestTool")
def _(i): axes(i); i.circle(9, 7, 4, R); i.rect(8, 6, 10, 8, B); i.line(3, 13, 7, 9, S)
@icon("TColorBandTool")
def _(i): axes(i); i.rect(2, 5, 14, 9, O); i.line(2, 5, 14, 5, K); i.line(2, 9, 14, 9, K)
@icon("TColorLineTool")
def _(i): axes(i); i.line(9, 1, 9, 13, B); i.line(10, 1, 10, 13, B)
@icon("TRotateTool")
def _(i):
    i.circle(8, 8, 6, B)
    i.rect(9, 0, 15, 5, BACK); i.line(9, 2, 13, 2, K); i.line(13, 2, 13, 6, K); i.line(10, 2, 13, 5, K)
    i.rect(6, 7, 10, 9, S)
@icon("TChartImageTool")
def _(i): i.rect(1, 2, 14, 13, W); i.frame(1, 2, 14, 13, K); i.rect(2, 3, 13, 7, (120, 180, 255)); i.line(2, 12, 6, 7, G); i.line(6, 7, 9, 10, G); i.line(9, 10, 11, 8, G); i.line(11, 8, 13, 11, G); i.circle(11, 5, 1, Y, Y)
@icon("TMarksTipTool")
def _(i): axes(i); i.rect(4, 2, 14, 8, (255, 255, 200)); i.frame(4, 2, 14, 8, K); i.line(6, 5, 12, 5, K); i.line(6, 9, 4, 12, K); i.rect(3, 12, 4, 13, R)
@icon("TAnnotationTool")
def _(i): i.rect(1, 2, 14, 12, W); i.frame(1, 2, 14, 12, K); i.line(3, 5, 12, 5, N); i.line(3, 7, 10, 7, N); i.line(3, 9, 11, 9, N); i.line(2, 13, 14, 13, S)
@icon("TSeriesAnimationTool")
def _(i): axes(i); i.rect(3, 10, 5, 13, R); i.rect(7, 7, 9, 13, G); i.rect(11, 3, 13, 13, B); i.line(3, 6, 7, 2, K); i.line(7, 2, 5, 2, K); i.line(7, 2, 7, 4, K)
@icon("TGridBandTool")
def _(i): axes(i); i.rect(2, 2, 14, 4, (200, 200, 255)); i.rect(2, 8, 14, 10, (200, 200, 255)); i.line(2, 5, 14, 5, S); i.line(2, 11, 14, 11, S)
@icon("TDragPointTool")
def _(i): axes(i); i.rect(7, 6, 10, 9, R); i.line(8, 1, 8, 4, K); i.line(7, 2, 9, 2, K); i.line(12, 7, 14, 7, K); i.line(13, 6, 13, 8, K)
@icon("TGanttTool")
def _(i): axes(i); i.rect(3, 3, 9, 5, B); i.rect(6, 7, 13, 9, G); i.rect(4, 11, 10, 12, R); i.line(14, 8, 15, 8, K)
@icon("TPieTool")
def _(i):
    i.circle(7, 8, 6, K, Y)
    for y in range(16):
        for x in range(16):
            if x >= 7 and y <= 8 and ((x - 7) ** 2 + (y - 8) ** 2) < 30: i.dot(x + 1, y - 1, R)
    i.line(8, 1, 8, 7, K); i.line(8, 7, 14, 7, K)
@icon("TGridTransposeTool")
def _(i):
    for k in range(3, 14, 3): i.line(k, 3, k, 12, S); i.line(3, k, 12, k, S)
    i.line(1, 14, 14, 1, R); i.line(14, 1, 11, 1, R); i.line(14, 1, 14, 4, R)
@icon("TAxisLabelTool")
def _(i):
    i.line(3, 1, 3, 14, K)
    for y in (2, 7, 12): i.line(1, y, 3, y, K)
    i.line(6, 4, 6, 10, B); i.line(7, 7, 10, 4, B); i.line(7, 7, 10, 10, B)
    i.line(12, 4, 12, 10, N); i.line(12, 4, 14, 6, N); i.line(14, 6, 14, 10, N)
@icon("TExtraLegendTool")
def _(i): i.rect(1, 1, 14, 14, W); i.frame(1, 1, 14, 14, K); i.rect(3, 3, 5, 5, R); i.rect(3, 7, 5, 9, G); i.rect(3, 11, 5, 12, B); i.line(7, 4, 12, 4, K); i.line(7, 8, 12, 8, K); i.line(7, 11, 12, 11, K)

for name, i in icons.items():
    i.save(name)
