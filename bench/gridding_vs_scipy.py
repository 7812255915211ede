#!/usr/bin/python3
# Gridding 10k and 100k scattered points into a 50 x 50 grid: ours (nearest point,
# through surface_bench) and scipy's griddata (linear: Delaunay triangles, barycentric
# weights) on the same points at the same nodes; the times and their ratio, and the
# largest differences: ours against scipy's, and each against the smooth function.
# Usage: bench/gridding_vs_scipy.py [path/to/surface_bench]   (default build/bench/surface_bench)
import os
import sys
import tempfile
import timeit

import numpy as np
import scipy
from scipy.interpolate import griddata

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leaves no cache beside the helper
sys.path.insert(0, os.path.join(here, "common"))
from benchruns import benchmark_runs, splitmix  # noqa: E402

bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bench", "surface_bench")
N = 50


def smooth(x, z):
    return np.sin(3 * x) * np.cos(2 * z) + 0.5 * x * z


with tempfile.TemporaryDirectory() as folder:
    os.environ["SURFACE_BENCH_GRID_DIR"] = folder
    runs = benchmark_runs(bench, "BM_GridFromXYZ")
    ours = {}
    for run in runs:
        n = int(run["points"])
        ours[n] = (run["ms"], run["max_diff_from_f"], np.loadtxt(os.path.join(folder, f"grid_{n}.txt")))

print(f"scipy {scipy.__version__}: griddata(method='linear'); ours: nearest point, {N} x {N} nodes")
for n in sorted(ours):
    values = splitmix(n, 2 * n)
    x, z = values[0::2], values[1::2]
    y = smooth(x, z)
    # The nodes of GridFromXYZ: (row - 1) * span / N + min, row and col 1..N.
    gx = (np.arange(N) * (x.max() - x.min()) / N + x.min())
    gz = (np.arange(N) * (z.max() - z.min()) / N + z.min())
    nodes_x, nodes_z = np.meshgrid(gx, gz, indexing="ij")
    peer = griddata((x, z), y, (nodes_x, nodes_z), method="linear").ravel()
    peer_ms = min(timeit.repeat(lambda: griddata((x, z), y, (nodes_x, nodes_z), method="linear"),
                                number=1, repeat=5)) * 1000
    ms, ours_from_f, grid = ours[n]
    truth = smooth(nodes_x, nodes_z).ravel()
    inside = ~np.isnan(peer)  # linear griddata gives nothing outside the points' hull
    print(f"{n:7d} points: ours {ms:8.2f} ms, scipy {peer_ms:8.2f} ms, ratio ours/scipy = {ms / peer_ms:.2f}")
    print(f"               largest |ours - scipy| = {np.max(np.abs(grid[inside] - peer[inside])):.3g} "
          f"on {inside.sum()} of {N * N} nodes ({(~inside).sum()} outside scipy's hull)")
    print(f"               largest |ours - f| = {ours_from_f:.3g} (all nodes), "
          f"largest |scipy - f| = {np.max(np.abs(peer[inside] - truth[inside])):.3g}")
