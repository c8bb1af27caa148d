"""Shared timing for the benchmark scripts: the best wall time of a program over runs."""
import subprocess
import tempfile
import time


def best_of(runs, program, text):
    """Runs program `runs` times with `text` (str or bytes) on standard input, from a
    file; returns the best wall time in seconds and the standard output of the last run."""
    data = text.encode() if isinstance(text, str) else text
    best, out = None, b""
    with tempfile.TemporaryFile() as stdin:
        stdin.write(data)
        for _ in range(runs):
            stdin.seek(0)
            start = time.perf_counter()
            out = subprocess.run([program], stdin=stdin, stdout=subprocess.PIPE, check=True).stdout
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
    return best, out
