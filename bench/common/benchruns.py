# Runs one of our benchmark programs and answers its runs, each with its real time in
# milliseconds, for the scripts that time a peer beside it.
import json
import subprocess


# With repetitions, each repetition is one run (the aggregates are left out).
def benchmark_runs(bench, name_filter, min_time=1, repetitions=1):
    args = [bench, f"--benchmark_filter={name_filter}", "--benchmark_format=json",
            f"--benchmark_min_time={min_time}"]
    if repetitions > 1:
        args.append(f"--benchmark_repetitions={repetitions}")
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    runs = [run for run in json.loads(out)["benchmarks"] if run.get("run_type", "iteration") == "iteration"]
    for run in runs:
        run["ms"] = run["real_time"] if run["time_unit"] == "ms" else run["real_time"] / 1e6
    return runs


# The splitmix64 generator of the C++ benches (common/SplitMix.h), number for number:
# count doubles in [0, 1) from the seed.
def splitmix(seed, count):
    import numpy as np
    mask = (1 << 64) - 1
    state = seed
    out = np.empty(count)
    for i in range(count):
        state = (state + 0x9E3779B97F4A7C15) & mask
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & mask
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & mask
        z ^= z >> 31
        out[i] = (z >> 11) * 2.0 ** -53
    return out
