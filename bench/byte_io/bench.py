#!/usr/bin/env python3
"""ByteReader beside a bare fread-and-parse loop on 10^7 integers.

Usage: python3 bench/byte_io/bench.py <build dir> [runs]
Prints the best wall and CPU time of each, and their ratios, for two files: random signed 64-bit
values, and small values (1 to 6 digits), one per line or several per line.
"""
import os
import random
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
reader = os.path.join(build, "bench", "byte_io_bench_reader")
baseline = os.path.join(build, "bench", "byte_io_bench_baseline")
N = 10**7


def best_time(program, path):
    """Best wall time and best CPU time (user + system) over the runs, and the output."""
    best, best_cpu, out = None, None, None
    for _ in range(runs):
        with open(path, "rb") as f:
            start = time.perf_counter()
            proc = subprocess.Popen([program], stdin=f, stdout=subprocess.PIPE)
            out = proc.stdout.read()
            _, status, usage = os.wait4(proc.pid, 0)
            elapsed = time.perf_counter() - start
        assert status == 0, status
        cpu = usage.ru_utime + usage.ru_stime
        best = elapsed if best is None else min(best, elapsed)
        best_cpu = cpu if best_cpu is None else min(best_cpu, cpu)
    return best, best_cpu, out


def make_file(kind, directory):
    rng = random.Random(7)
    path = os.path.join(directory, kind + ".txt")
    with open(path, "w") as f:
        f.write(f"{N}\n")
        if kind == "wide":
            values = (rng.randrange(-2**63, 2**63) for _ in range(N))
        else:
            values = (rng.randrange(-999999, 1000000) for _ in range(N))
        line = []
        for v in values:
            line.append(str(v))
            if len(line) == 10:
                f.write(" ".join(line) + "\n")
                line = []
        if line:
            f.write(" ".join(line) + "\n")
    return path


with tempfile.TemporaryDirectory() as directory:
    for kind in ("small", "wide"):
        path = make_file(kind, directory)
        size = os.path.getsize(path) / 2**20
        t_reader, cpu_reader, out_reader = best_time(reader, path)
        t_base, cpu_base, out_base = best_time(baseline, path)
        assert out_reader == out_base, (out_reader, out_base)
        print(f"{kind:5} values, 10^7 integers ({size:.0f} MiB): "
              f"ByteReader {t_reader*1000:.0f} ms wall / {cpu_reader*1000:.0f} ms CPU, "
              f"fread-and-parse {t_base*1000:.0f} ms wall / {cpu_base*1000:.0f} ms CPU, "
              f"ratio {t_reader/t_base:.2f}x wall / {cpu_reader/cpu_base:.2f}x CPU")
