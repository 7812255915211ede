#!/usr/bin/python3
# Contour lines of one 500 x 500 grid at 20 levels, by our contour series (through
# surface_bench) and by Debian's contourpy, and the ratio of the two times.
# Usage: bench/contour_vs_contourpy.py [path/to/surface_bench]   (default build/bench/surface_bench)
import os
import sys
import timeit

import contourpy
import numpy as np

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leaves no cache beside the helper
sys.path.insert(0, os.path.join(here, "common"))
from benchruns import benchmark_runs  # noqa: E402

bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bench", "surface_bench")
# The fastest of ten runs on each side, as a loaded machine slows some runs of either.
runs = 10
ours = benchmark_runs(bench, "BM_Contour500x500At20Levels", min_time=0.1, repetitions=runs)
ours_ms = min(run["ms"] for run in ours)
ours_points = int(ours[0]["points"])

# The same grid as surface_bench: z[row = Z, column = X].
n = 500
xs = np.arange(n, dtype=float)
X, Z = np.meshgrid(xs, xs)
y = np.sin(X * 0.05) * np.cos(Z * 0.04) + 0.001 * X
lo, hi = y.min(), y.max()
levels = [lo + (hi - lo) * i / 21 for i in range(1, 21)]


def contourpy_lines():
    gen = contourpy.contour_generator(X, Z, y)
    return [gen.lines(v) for v in levels]


lines = contourpy_lines()
peer_points = sum(len(seg) for level in lines for seg in level)
peer_ms = min(timeit.repeat(contourpy_lines, number=1, repeat=runs)) * 1000

print(f"grid {n}x{n}, 20 levels")
print(f"ours      {ours_ms:8.2f} ms  ({ours_points} points)")
print(f"contourpy {peer_ms:8.2f} ms  ({peer_points} points, contourpy {contourpy.__version__})")
print(f"ratio ours/contourpy = {ours_ms / peer_ms:.2f}")
