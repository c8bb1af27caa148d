#!/usr/bin/env python3
"""Times bouncing_rectangles_ok on long periods and on many tiny tests; prints the figures.

Usage: python3 bench/bouncing_rectangles/bench.py [build dir, default build] [runs, default 3]

Inputs (made with a fixed seed, written to a temporary directory):
  long    1000 tests on fields of about 700 x 700 with sizes 1 to 3: each axis period
          2(D - a)(D - b) / gcd is near 10^6 bits, and the two axes differ
  square  1000 tests with the same motion on both axes: L0 = L1 near 10^6, so the
          combination runs one residue per bit
  huge    1 test on a 7072 x 7073 field: axis periods near 10^8 bits (12 MB per row)
  tiny    100000 tests on fields of at most 8 x 8
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from timing import best_of  # noqa: E402


def rect(rnd, extents, sizes):
    """'width height x y vx vy' with a start inside the field and a velocity that does
    not point into a wall the rectangle already touches."""
    pos, vel = [], []
    for d, s in zip(extents, sizes):
        p = rnd.randint(0, d - s)
        choices = [v for v in (-1, 1) if not (p == 0 and v < 0) and not (p + s == d and v > 0)]
        pos.append(p)
        vel.append(rnd.choice(choices))
    return f"{sizes[0]} {sizes[1]} {pos[0]} {pos[1]} {vel[0]} {vel[1]}"


def test_text(rnd, extents, sizes_a, sizes_b):
    return f"{extents[0]} {extents[1]}\n{rect(rnd, extents, sizes_a)}\n{rect(rnd, extents, sizes_b)}\n"


def long_tests(rnd, count):
    parts = [f"{count}\n"]
    for _ in range(count):
        extents = (rnd.randint(690, 710), rnd.randint(690, 710))
        sizes_a = (rnd.randint(1, 3), rnd.randint(1, 3))
        sizes_b = (rnd.randint(1, 3), rnd.randint(1, 3))
        parts.append(test_text(rnd, extents, sizes_a, sizes_b))
    return "".join(parts)


def square_tests(rnd, count):
    parts = [f"{count}\n"]
    for _ in range(count):
        d = rnd.randint(690, 710)
        a, b = rnd.randint(1, 3), rnd.randint(1, 3)
        while b == a:
            b = rnd.randint(1, 3)
        p, q = rnd.randint(1, d - a - 1), rnd.randint(1, d - b - 1)
        va, vb = rnd.choice((-1, 1)), rnd.choice((-1, 1))
        parts.append(f"{d} {d}\n{a} {a} {p} {p} {va} {va}\n{b} {b} {q} {q} {vb} {vb}\n")
    return "".join(parts)


def tiny_tests(rnd, count):
    parts = [f"{count}\n"]
    for _ in range(count):
        extents = (rnd.randint(1, 8), rnd.randint(1, 8))
        sizes_a = tuple(rnd.randint(0, d - 1) for d in extents)
        sizes_b = tuple(rnd.randint(0, d - 1) for d in extents)
        parts.append(test_text(rnd, extents, sizes_a, sizes_b))
    return "".join(parts)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    program = os.path.join(build, "bin", "bouncing_rectangles_ok")
    rnd = random.Random(20240607)
    inputs = {
        "long   1000 tests, periods near 10^6": long_tests(rnd, 1000),
        "square 1000 tests, L0 = L1 near 10^6": square_tests(rnd, 1000),
        "huge   1 test, periods near 10^8    ": "1\n" + test_text(rnd, (7072, 7073), (1, 2), (2, 1)),
        "tiny   100000 tests, fields <= 8x8  ": tiny_tests(rnd, 100000),
    }
    for name, text in inputs.items():
        best, out = best_of(runs, program, text)
        lines = out.count(b"\n")
        never = out.count(b"\n0/1\n") + out.startswith(b"0/1\n")
        print(f"{name}: {best * 1000:8.1f} ms best of {runs}  "
              f"(input {len(text) / 1e6:.2f} MB, {lines} answer lines, {never} of them 0/1)")


if __name__ == "__main__":
    main()
