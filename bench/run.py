#!/usr/bin/env python3
"""Benchmark of both translator passes on generated Turbo Pascal programs.

For each size (lines of Turbo Pascal, include files counted) it generates a program with
bench/gen_turbo.py, runs xlat1 on it and xlat2 on what xlat1 wrote, several times each, and
prints for each pass the median time, the lines per second (of that pass's input), and the
peak resident memory.  Then the ratio of the times of the two largest sizes, which is 10 for
linear growth when the sizes differ tenfold.  A last row translates a program whose
statements all stand in one routine, to show that memory does not grow with a routine.

Usage: bench/run.py [--build DIR] [--runs N] [SIZE ...]   (default sizes 10000 100000 1000000)
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIME = "/usr/bin/time"  # GNU time, for the peak resident memory


def count_lines(paths):
    total = 0
    for p in paths:
        with open(p, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                total += block.count(b"\n")
    return total


def run_once(argv, cwd):
    """Wall time in seconds and peak resident memory in MB of one run.  GNU time starts the
    pass, so the memory figure is the pass's own (a child forked from this Python process
    would start with the parent's pages counted)."""
    with tempfile.NamedTemporaryFile("r") as report, open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.run([TIME, "-f", "%M", "-o", report.name] + argv, cwd=cwd,
                              stdout=null, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - start
        err = proc.stderr.decode(errors="replace")
        if proc.returncode != 0 or "[error]" in err:
            sys.exit(f"{argv[0]} failed in {cwd}:\n{err[:2000]}")
        return elapsed, int(report.read().split()[-1]) / 1024.0


def measure(argv, cwd, runs):
    times, peak = [], 0.0
    for _ in range(runs):
        t, mb = run_once(argv, cwd)
        times.append(t)
        peak = max(peak, mb)
    return statistics.median(times), peak


def bench(size, build, runs, big_routine=False):
    with tempfile.TemporaryDirectory() as tmp:
        gen = [sys.executable, str(ROOT / "bench" / "gen_turbo.py"), str(size), tmp]
        if big_routine:
            gen.append("--big-routine")
        subprocess.run(gen, check=True, stdout=subprocess.DEVNULL)
        d = Path(tmp)
        p1_lines = count_lines([d / "bench.pas", d / "bench.inc", d / "bench_lib.inc"])
        t1, m1 = measure([str(build / "translator/xlat1/xlat1"), "bench.pas", "bench.pa"], tmp, runs)
        p2_inputs = [d / "bench.pa"] + sorted(d.glob("*.pa2"))
        p2_lines = count_lines(p2_inputs)
        t2, m2 = measure([str(build / "translator/xlat2/xlat2"), "bench.pa", "bench.c"], tmp, runs)
        return [("xlat1", p1_lines, t1, m1), ("xlat2", p2_lines, t2, m2)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=str(ROOT / "build-release"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("sizes", nargs="*", type=int, default=[10000, 100000, 1000000])
    args = ap.parse_args()
    build = Path(args.build)
    if not os.access(TIME, os.X_OK):
        sys.exit(f"{TIME} (GNU time) is needed for the memory figures: apt-get install time")
    print(f"{'program':>22} {'pass':>6} {'input lines':>12} {'median s':>9} {'lines/s':>11} {'peak MB':>8}")
    results = {}
    for size in args.sizes:
        runs = args.runs if size <= 100000 else max(3, args.runs // 2)
        for name, lines, t, mb in bench(size, build, runs):
            results[(size, name)] = t
            print(f"{size:>14,} lines {name:>6} {lines:>12,} {t:>9.3f} {lines / t:>11,.0f} {mb:>8.1f}",
                  flush=True)
    if len(args.sizes) >= 2:
        small, large = sorted(args.sizes)[-2:]
        for name in ("xlat1", "xlat2"):
            print(f"time ratio {large:,} / {small:,} lines, {name}: "
                  f"{results[(large, name)] / results[(small, name)]:.2f}")
    size = sorted(args.sizes)[-1]
    for name, lines, t, mb in bench(size, build, 1, big_routine=True):
        print(f"{size:>8,} in one routine {name:>6} {lines:>12,} {t:>9.3f} {lines / t:>11,.0f} {mb:>8.1f}",
              flush=True)


if __name__ == "__main__":
    main()
