#!/usr/bin/python3
# Triangulation of 10k and 100k scattered points by our triangle surface (through
# trisurface_bench) and by Debian's scipy Delaunay (qhull) on the same points, and the
# ratio of the two times.
# Usage: bench/trisurface_vs_scipy.py [path/to/trisurface_bench]   (default build/bench/trisurface_bench)
import os
import sys
import timeit

import numpy as np
import scipy
from scipy.spatial import Delaunay

here = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leaves no cache beside the helper
sys.path.insert(0, os.path.join(here, "common"))
from benchruns import benchmark_runs, splitmix  # noqa: E402

bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bench", "trisurface_bench")
ours = {int(run["points"]): (run["ms"], int(run["triangles"]))
        for run in benchmark_runs(bench, "BM_TriSurfaceTriangulate")}



print(f"scipy {scipy.__version__} (qhull)")
for n in sorted(ours):
    values = splitmix(n, 2 * n)
    points = np.column_stack((values[0::2], values[1::2]))
    triangles = len(Delaunay(points).simplices)
    peer_ms = min(timeit.repeat(lambda: Delaunay(points), number=1, repeat=7)) * 1000
    ms, ours_triangles = ours[n]
    print(f"{n:7d} points: ours {ms:8.2f} ms ({ours_triangles} triangles), "
          f"qhull {peer_ms:8.2f} ms ({triangles} triangles), ratio ours/qhull = {ms / peer_ms:.2f}")
