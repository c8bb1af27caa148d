"""Shared timing for the benchmark scripts: the best wall time of a program over runs."""
import subprocess
import time


def best_of(runs, program, input_path):
    """Runs program with input_path on standard input `runs` times; returns the best wall
    time in seconds and the standard output of the last run."""
    best, out = None, b""
    for _ in range(runs):
        with open(input_path, "rb") as stdin:
            start = time.perf_counter()
            out = subprocess.run([program], stdin=stdin, stdout=subprocess.PIPE, check=True).stdout
            elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best, out
