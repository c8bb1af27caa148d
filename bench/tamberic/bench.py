#!/usr/bin/env python3
"""Figures for tamberic_validate and tamberic_generate at the largest sizes.

  python3 bench/tamberic/bench.py [BUILD_DIR]      (default: build)

Validator: a valid file with n = m = 400000 (made by the generator), checked by
tamberic_validate and read by the bare baseline (fread + integer parsing).
Generator: 400000 edges of each type written to a file, beside the bare baseline that
writes a file of the same size (integers formatted with to_chars, fwrite).
Each figure is the best wall time of several runs, process start included. Beside the
generator's time the script prints its page faults and what they cost on this machine
(measured by touching fresh pages), since the whole test is built in memory first.
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

RUNS = 7
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
bin_dir, bench_dir = os.path.join(build, "bin"), os.path.join(build, "bench")
validate = os.path.join(bin_dir, "tamberic_validate")
generate = os.path.join(bin_dir, "tamberic_generate")
baseline = os.path.join(bench_dir, "tamberic_bench_baseline")

TYPES = {
    "random": "-type random -min_n 400000 -max_n 400000 -min_m 400000 -max_m 400000 -min_t 1 -max_t 1000000",
    "almost_max_ans": "-type almost_max_ans -min_n 400000 -max_n 400000 -min_m 400000 -max_m 400000"
                      " -min_t 1 -max_t 1000000",
    "dense_dag": "-type dense_dag -min_n 400000 -max_n 400000 -min_m 400000 -max_m 400000 -min_d 200000"
                 " -max_d 200000 -max_p 1000000000 -max_t 1000000 -dag_edges_part 0.5"
                 " -killer_vertices_part 0.1 -killer_edges_part 0.3",
    "multilayer": "-type multilayer -min_n 400000 -max_n 400000 -min_m 400000 -max_m 400000 -min_l 1000"
                  " -max_l 1000 -min_k 5 -max_k 5 -max_t 1000000 -dead_part 0.1 -ill_part 0.5"
                  " -start_part 0.9 -end_part 0.1",
}


def faults_of_children():
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_minflt


def best_time(argv, stdin_path=None, stdout_path=os.devnull):
    """Best wall time in ms; also sets best_time.faults to the page faults of one run."""
    best = float("inf")
    before = faults_of_children()
    for _ in range(RUNS):
        with open(stdin_path or os.devnull, "rb") as source, open(stdout_path, "wb") as sink:
            start = time.perf_counter()
            status = subprocess.run(argv, stdin=source, stdout=sink).returncode
            best = min(best, time.perf_counter() - start)
        if status != 0:
            sys.exit(f"{' '.join(argv)} ended with status {status}")
    best_time.faults = (faults_of_children() - before) // RUNS
    return best * 1000


def main():
    for path in (validate, generate, baseline):
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build the targets tamberic_validate, tamberic_generate, tamberic_bench_baseline")
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.txt")
        touch_ms = best_time([baseline, "touch", "10000"]) - best_time([baseline, "touch", "0"])
        fault_us = touch_ms * 1000 / 10000
        print(f"a page fault costs about {fault_us:.1f} us here")
        print("tamberic_generate, 400000 edges, beside writing a file of the same size:")
        files = {}
        for name, options in TYPES.items():
            gen_ms = best_time([generate] + options.split(), stdout_path=out)
            faults = best_time.faults
            size = os.path.getsize(out)
            files[name] = os.path.join(tmp, name + ".txt")
            os.replace(out, files[name])
            base_ms = best_time([baseline, "write", str(size)], stdout_path=out)
            print(f"  {name:15s} {size:9d} bytes  generate {gen_ms:7.1f} ms  baseline {base_ms:6.1f} ms"
                  f"  ratio {gen_ms / base_ms:4.2f}  (target 2)  page faults {faults} (about"
                  f" {faults * fault_us / 1000:.0f} ms) against {best_time.faults}")
        print("tamberic_validate, n = m = 400000, beside fread + integer parsing:")
        for name in ("random", "dense_dag"):
            size = os.path.getsize(files[name])
            val_ms = best_time([validate], stdin_path=files[name])
            base_ms = best_time([baseline, "parse"], stdin_path=files[name])
            print(f"  {name:15s} {size:9d} bytes  validate {val_ms:7.1f} ms  baseline {base_ms:6.1f} ms"
                  f"  ratio {val_ms / base_ms:4.2f}  (target 1.3)")


main()
