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
