#!/usr/bin/env python3
"""Times digit_shift_ok on 100000 tokens of length 20, for a few kinds of token.

Usage: bench/digit_shift/bench.py [BUILD_DIR]   (default: build; the program is BUILD_DIR/bin/digit_shift_ok)
Prints, per kind, the wall time of one run (best of three) and how the answers split.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from timing import best_of  # noqa: E402

TOKENS = 100000
LENGTH = 20


def number(rng, digits):
    return str(rng.randint(1, 9)) + "".join(str(rng.randint(0, 9)) for _ in range(digits - 1))


def near_miss(rng):
    # a+b=c or a-b=c with random numbers: well formed, almost always false, so the
    # whole search runs; 18 digits split over three numbers of 1..10 digits.
    while True:
        a, b = rng.randint(1, 10), rng.randint(1, 10)
        c = LENGTH - 2 - a - b
        if 1 <= c <= 10:
            return number(rng, a) + rng.choice("+-") + number(rng, b) + "=" + number(rng, c)


def two_sides(rng):
    # One '=' and 19 digits: every digit is a source, every place a target.
    a = rng.randint(9, 10)
    return number(rng, a) + "=" + number(rng, LENGTH - 1 - a)


def fixable(rng):
    # A true equation of length 20 (three 6-digit numbers), with one digit moved.
    x, y = rng.randint(10**5, 5 * 10**5 - 1), rng.randint(10**5, 5 * 10**5 - 1)
    t = f"{x}+{y}={x + y}"
    digits = [i for i, ch in enumerate(t) if ch.isdigit()]
    i = rng.choice(digits)
    moved, rest = t[i], t[:i] + t[i + 1:]
    j = rng.randint(0, len(rest))
    return rest[:j] + moved + rest[j:]


def noise(rng):
    return "".join(rng.choice("0123456789+-=") for _ in range(LENGTH))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    program = os.path.join(build, "bin", "digit_shift_ok")
    rng = random.Random(2024)
    print(f"digit_shift_ok: {TOKENS} tokens of length {LENGTH}, best of 3 runs")
    for name, make in [("near misses a+b=c", near_miss), ("19 digits and one '='", two_sides),
                       ("true equation, one digit moved", fixable), ("random characters", noise)]:
        text = "\n".join(make(rng) for _ in range(TOKENS)) + "\n"
        best, out = best_of(3, program, text)
        lines = out.decode().splitlines()
        correct, impossible = lines.count("Correct"), lines.count("Impossible")
        moved = len(lines) - correct - impossible
        print(f"  {name:32s} {best:7.3f} s   Correct {correct}, moved {moved}, Impossible {impossible}")


if __name__ == "__main__":
    main()
