#!/usr/bin/env python3
"""Times typed_order_ok on its largest inputs and prints the figures.

Usage: python3 bench/typed_order/bench.py [build dir, default build] [runs, default 3]

Inputs (made with a fixed seed, written to a temporary directory):
  dag    one test case, n = m = 400000: X, 100000 type-2 vertices, Y and untyped vertices
         in front and behind, random edges forward along a hidden valid order (answered
         with an order)
  path   one test case, n = m = 400000: the path 1 -> 2 -> ... -> n plus one repeated
         edge, X and Y last (recursion n deep; answered with an order)
  small  100000 test cases of n = 4, m = 3 (random types and edges)
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from timing import best_of  # noqa: E402


def dag_case(rnd, n, m):
    order = list(range(1, n + 1))
    rnd.shuffle(order)
    types = [0] * (n + 1)
    x = n // 4
    y = x + 100001
    types[order[x]] = 3
    for p in range(x + 1, y):
        types[order[p]] = 2
    types[order[y]] = 1
    words = {0: "word other", 1: "word tail", 2: "start other", 3: "start tail"}
    lines = [str(n)] + [words[types[v]] for v in range(1, n + 1)] + [str(m)]
    for _ in range(m):
        a, b = sorted(rnd.sample(range(n), 2))
        lines.append(f"{order[a]} {order[b]}")
    return "\n".join(lines) + "\n"


def path_case(n):
    lines = [str(n)] + ["word other"] * (n - 2) + ["start tail", "word tail", str(n)]
    lines += [f"{i} {i + 1}" for i in range(1, n)] + ["1 2"]
    return "\n".join(lines) + "\n"


def small_cases(rnd, count):
    words = ["a b", "a t", "s b", "s t"]
    parts = []
    for _ in range(count):
        parts.append("4\n" + "\n".join(rnd.choice(words) for _ in range(4)) + "\n3\n")
        parts.append("".join(f"{rnd.randint(1, 4)} {rnd.randint(1, 4)}\n" for _ in range(3)))
    return "".join(parts)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    program = os.path.join(build, "bin", "typed_order_ok")
    rnd = random.Random(20240101)
    inputs = {
        "dag   n = m = 400000": dag_case(rnd, 400000, 400000),
        "path  n = m = 400000": path_case(400000),
        "small 100000 x n = 4": small_cases(rnd, 100000),
    }
    for name, text in inputs.items():
        best, out = best_of(runs, program, text)
        lines = out.count(b"\n")
        minus = out.count(b"-1\n")
        print(f"{name}: {best * 1000:8.1f} ms best of {runs}  "
              f"(input {len(text) / 1e6:.1f} MB, {lines} answer lines, {minus} of them -1)")


if __name__ == "__main__":
    main()
