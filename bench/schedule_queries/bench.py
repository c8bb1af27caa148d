#!/usr/bin/env python3
"""Times schedule_queries_ok on one block with n = m = k = 200000.

Usage: bench/schedule_queries/bench.py [BUILD_DIR]   (default: build; the program is BUILD_DIR/bin/schedule_queries_ok)
Prints the input size and the wall time of one run (best of three).
"""
import os
import random
import subprocess
import sys
import tempfile
import time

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
    with tempfile.TemporaryFile() as f:
        f.write(text)
        best = None
        for _ in range(3):
            f.seek(0)
            start = time.perf_counter()
            out = subprocess.run([program], stdin=f, stdout=subprocess.PIPE, check=True).stdout
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
    print(f"schedule_queries_ok: one block, n = m = k = {N}; input {len(text) / 2**20:.1f} MiB, "
          f"output {len(out) / 2**20:.1f} MiB")
    print(f"  best of 3 runs: {best:.3f} s")


if __name__ == "__main__":
    main()
