# Runs one of our benchmark programs and answers its runs, each with its real time in
# milliseconds, for the scripts that time a peer beside it.
import json
import subprocess


def benchmark_runs(bench, name_filter, min_time=1):
    out = subprocess.run(
        [bench, f"--benchmark_filter={name_filter}", "--benchmark_format=json",
         f"--benchmark_min_time={min_time}"],
        check=True, capture_output=True, text=True).stdout
    runs = json.loads(out)["benchmarks"]
    for run in runs:
        run["ms"] = run["real_time"] if run["time_unit"] == "ms" else run["real_time"] / 1e6
    return runs
