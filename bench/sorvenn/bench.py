#!/usr/bin/env python3
"""Benchmark of problem sorvenn: prints figures, checks nothing.

Usage: python3 bench/sorvenn/bench.py [BUILD_DIR] [RUNS]
  BUILD_DIR  a release build holding bin/sorvenn_validator, bin/sorvenn_ok and
             bench/sorvenn_fread_baseline (default: build)
  RUNS       timed runs per program and file; the best is shown (default: 15)

Three files with the sum of n at its limit of 100000: one random tree, the deep path
(2-3, 3-4, ..., then 2-1) and 50000 test cases of n = 2. Each is fed to the fread-and-parse
baseline, the validator and the solution, taking turns; the wall time and the CPU time
(user + system) of the whole process are measured, and the best of the runs is shown.
"""
import os
import random
import subprocess
import sys
import tempfile
import time


def case_text(n, values, edges):
    lines = [str(n), " ".join(map(str, values))]
    lines += [f"{s} {f}" for s, f in edges]
    return "\n".join(lines) + "\n"


def random_case(rng, n):
    v = 2 * n
    values = [x for x in range(1, n + 1) for _ in range(2)]
    rng.shuffle(values)
    label = list(range(1, v + 1))
    rng.shuffle(label)
    edges = [(label[rng.randrange(i)], label[i]) for i in range(1, v)]
    rng.shuffle(edges)
    edges = [(s, f) if rng.random() < 0.5 else (f, s) for s, f in edges]
    return case_text(n, values, edges)


def deep_path(n):
    values = [x for i in range(1, n + 1) for x in (i, i % n + 1)]
    edges = [(u, u + 1) for u in range(2, 2 * n)] + [(2, 1)]
    return case_text(n, values, edges)


def run_once(cmd, path):
    """Wall time and CPU time (user + system) of one run, in ms."""
    with open(path, "rb") as stdin:
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{cmd[0]} failed on {path}: status {proc.returncode}")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000


def best_times(cmds, path, runs):
    """Best wall and CPU time of each command; the commands take turns so that a change
    in the machine's load touches all of them alike."""
    wall = [float("inf")] * len(cmds)
    cpu = [float("inf")] * len(cmds)
    for _ in range(runs):
        for i, cmd in enumerate(cmds):
            w, c = run_once(cmd, path)
            wall[i], cpu[i] = min(wall[i], w), min(cpu[i], c)
    return wall, cpu


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    baseline = os.path.join(build, "bench", "sorvenn_fread_baseline")
    validator = os.path.join(build, "bin", "sorvenn_validator")
    solution = os.path.join(build, "bin", "sorvenn_ok")
    rng = random.Random(7)
    files = {
        "random tree, n = 100000": "1\n" + random_case(rng, 100000),
        "deep path, n = 100000": "1\n" + deep_path(100000),
        "50000 cases of n = 2": "50000\n" + "".join(random_case(rng, 2) for _ in range(50000)),
    }
    with tempfile.TemporaryDirectory() as tmp:
        print(f"best of {runs} runs in ms: wall time / CPU time (user + system) of the whole process")
        print(f"{'file':<26}{'bytes':>9}{'baseline':>16}{'validator':>16}{'ratio':>12}{'solution':>16}")
        for i, (name, text) in enumerate(files.items()):
            path = os.path.join(tmp, f"{i}.txt")
            with open(path, "w") as out:
                out.write(text)
            wall, cpu = best_times([[baseline], [validator], [solution]], path, runs)
            cells = [f"{w:.1f} / {c:.1f}" for w, c in zip(wall, cpu)]
            ratio = f"{wall[1] / wall[0]:.2f} / {cpu[1] / cpu[0]:.2f}"
            print(f"{name:<26}{len(text):>9}{cells[0]:>16}{cells[1]:>16}{ratio:>12}{cells[2]:>16}")

if __name__ == "__main__":
    main()
