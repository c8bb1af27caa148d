#!/usr/bin/env python3
"""Times drawing_symmetry_correct on inputs of 20000 draw commands and prints the figures.

Usage: python3 bench/drawing_symmetry/bench.py [build dir, default build] [runs, default 3]

Inputs (made with a fixed seed, written to a temporary directory):
  walk       20000 draws of length 1..1000 in a random walk, a random turn after each
             (40000 commands; few strokes share an axis and meet)
  collinear  20000 strokes of length 1 on one line with a gap after each (40000
             commands): every stroke is compared with every earlier one on its axis, and
             none is joined, so the joining pass does its full k^2 / 2 comparisons
  interleave 10000 separate unit strokes on one line, then the 10000 that fill the gaps
             (joined one by one into a single stroke at the end)
  octagon    20000 times "draw 1, rotate 45": 20000 strokes, 8 distinct (answer 45)
  line       20000 times "draw 1": each stroke joins the one before (the pass then skips
             20000^2 / 2 emptied entries)
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from timing import best_of  # noqa: E402


def program_text(commands):
    return f"{len(commands)}\n" + "".join(f"{w} {v}\n" for w, v in commands)


def walk(rnd, draws):
    commands = []
    for _ in range(draws):
        commands.append(("draw", rnd.randint(1, 1000)))
        commands.append(("rotate", 45 * rnd.randint(1, 7)))
    return commands


def collinear(draws):
    commands = []
    for _ in range(draws):
        commands += [("draw", 1), ("move", 1)]
    return commands


def interleave(draws):
    half = draws // 2
    commands = []
    for _ in range(half):
        commands += [("draw", 1), ("move", 1)]
    commands.append(("move", -2 * half + 1))
    for _ in range(half):
        commands += [("draw", 1), ("move", 1)]
    return commands


def octagon(draws):
    return [("draw", 1), ("rotate", 45)] * draws


def line(draws):
    return [("draw", 1)] * draws


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    program = os.path.join(build, "bin", "drawing_symmetry_correct")
    rnd = random.Random(20240611)
    draws = 20000
    inputs = {
        "walk      ": walk(rnd, draws),
        "collinear ": collinear(draws),
        "interleave": interleave(draws),
        "octagon   ": octagon(draws),
        "line      ": line(draws),
    }
    for name, commands in inputs.items():
        text = program_text(commands)
        best, out = best_of(runs, program, text)
        print(f"{name}: {best * 1000:8.1f} ms best of {runs}  ({len(commands)} commands, "
              f"{sum(1 for w, _ in commands if w == 'draw')} draws, answer {out.decode().strip()})")


if __name__ == "__main__":
    main()
