#!/usr/bin/env python3
"""Times schedule_queries_ok on one block with n = m = k = 200000.

Usage: bench/schedule_queries/bench.py [BUILD_DIR]   (default: build; the program is BUILD_DIR/bin/schedule_queries_ok)
Prints the input size and the wall time of one run (best of three).
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from timing import best_of  # noqa: E402

N = M = K = 200000


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    program = os.path.join(build, "bin", "schedule_queries_ok")
    rng = random.Random(7)
    a = [rng.randint(0, 10**9) for _ in range(N)]
    b = [rng.randint(0, 10**14) for _ in range(N)]
    c = [rng.randint(0, 10**9) for _ in range(M)]
    d = [rng.randint(0, 10**14) for _ in range(K)]
    lines = ["1", f"{N} {M} {K}"] + [" ".join(map(str, v)) for v in (a, b, c, d)]
    text = ("\n".join(lines) + "\n").encode()
    best, out = best_of(3, program, text)
    print(f"schedule_queries_ok: one block, n = m = k = {N}; input {len(text) / 2**20:.1f} MiB, "
          f"output {len(out) / 2**20:.1f} MiB")
    print(f"  best of 3 runs: {best:.3f} s")


if __name__ == "__main__":
    main()
