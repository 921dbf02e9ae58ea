#!/usr/bin/env python3
"""Benchmark of both translator passes on generated Turbo Pascal programs.

For each size (lines of Turbo Pascal, include files counted) it generates a program with
bench/gen_turbo.py, runs xlat1 on it and xlat2 on what xlat1 wrote, several times each, and
prints for each pass the median and the best time, the lines per second (of that pass's input,
at the median time), and the peak resident memory.  The runs go in rounds over all sizes, so that a drift in the machine's
speed touches every size alike.  Then the ratio of the times of the two largest sizes, which
is 10 for linear growth when the sizes differ tenfold, of the medians and of the best runs (on
a shared machine, whose other work only ever slows a run down, the best run is the steadier
figure).  A last row translates a program whose
statements all stand in one routine, to show what one large routine costs in time and memory.

The outputs of both passes (the main output and the include outputs) are hashed for each
size and compared with bench/output_hashes.txt, so that a faster build is also seen to write
the same bytes; --record-hashes writes that file from this build.

Usage: bench/run.py [--build DIR] [--runs N] [--record-hashes] [SIZE ...]
       (default sizes 10000 100000 1000000)
"""
import argparse
import hashlib
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIME = "/usr/bin/time"  # GNU time, for the peak resident memory
HASHES = ROOT / "bench" / "output_hashes.txt"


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


class Program:
    """A generated program in a folder of its own, with the line counts of both passes' inputs
    and the times and peak memory of the runs so far."""

    def __init__(self, size, big_routine=False):
        self.size = size
        self._tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self._tmp.name)
        gen = [sys.executable, str(ROOT / "bench" / "gen_turbo.py"), str(size), str(self.dir)]
        if big_routine:
            gen.append("--big-routine")
        subprocess.run(gen, check=True, stdout=subprocess.DEVNULL)
        self.lines = {"xlat1": count_lines([self.dir / n for n in ("bench.pas", "bench.inc", "bench_lib.inc")])}
        self.times = {"xlat1": [], "xlat2": []}
        self.peak = {"xlat1": 0.0, "xlat2": 0.0}

    def run(self, build):
        """One run of each pass: xlat1 on the program, xlat2 on what xlat1 wrote."""
        for name, argv in (("xlat1", ["bench.pas", "bench.pa"]), ("xlat2", ["bench.pa", "bench.c"])):
            t, mb = run_once([str(build / "translator" / name / name)] + argv, self.dir)
            self.times[name].append(t)
            self.peak[name] = max(self.peak[name], mb)
        if "xlat2" not in self.lines:
            self.lines["xlat2"] = count_lines([self.dir / "bench.pa"] + sorted(self.dir.glob("*.pa2")))

    def output_hash(self):
        """SHA-256 of both passes' outputs, file by file in name order."""
        h = hashlib.sha256()
        for f in sorted(self.dir.iterdir()):
            if f.suffix in (".pa", ".c", ".pa2", ".pa3"):
                h.update(f.name.encode() + b"\0" + f.read_bytes())
        return h.hexdigest()

    def median(self, name):
        return statistics.median(self.times[name])

    def best(self, name):
        return min(self.times[name])

    def rows(self, label):
        for name in ("xlat1", "xlat2"):
            t = self.median(name)
            lines = self.lines[name]
            print(f"{label:>22} {name:>6} {lines:>12,} {t:>9.3f} {self.best(name):>7.3f} {lines / t:>11,.0f} "
                  f"{self.peak[name]:>8.1f}", flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=str(ROOT / "build-release"))
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--record-hashes", action="store_true")
    ap.add_argument("sizes", nargs="*", type=int, default=[10000, 100000, 1000000])
    args = ap.parse_args()
    build = Path(args.build)
    if not os.access(TIME, os.X_OK):
        sys.exit(f"{TIME} (GNU time) is needed for the memory figures: apt-get install time")
    programs = [Program(size) for size in sorted(args.sizes)]
    # Rounds of every size, so that a machine whose speed drifts during the benchmark
    # (other work, a shared host) weighs on all sizes alike and the ratio stays fair.
    for _ in range(args.runs):
        for p in programs:
            p.run(build)
    print(f"{'program':>22} {'pass':>6} {'input lines':>12} {'median s':>9} {'best s':>7} {'lines/s':>11} "
          f"{'peak MB':>8}")
    for p in programs:
        p.rows(f"{p.size:,} lines")
    if len(programs) >= 2:
        small, large = programs[-2:]
        for name in ("xlat1", "xlat2"):
            print(f"time ratio {large.size:,} / {small.size:,} lines, {name}: "
                  f"{large.median(name) / small.median(name):.2f} (medians), "
                  f"{large.best(name) / small.best(name):.2f} (best runs)")
    one = Program(programs[-1].size, big_routine=True)
    one.run(build)
    one.rows(f"{one.size:,} in one routine")
    check_hashes(programs + [one], args.record_hashes)


def check_hashes(programs, record):
    """Compares the outputs' hashes with the recorded ones (or records them)."""
    labels = [f"{p.size}{'-one-routine' if p is programs[-1] else ''}" for p in programs]
    current = {label: p.output_hash() for label, p in zip(labels, programs)}
    if record:
        HASHES.write_text("".join(f"{label} {h}\n" for label, h in current.items()))
        print(f"output hashes recorded in {HASHES.relative_to(ROOT)}")
        return
    if not HASHES.exists():
        print("no recorded output hashes (bench/run.py --record-hashes writes them)")
        return
    recorded = dict(line.split() for line in HASHES.read_text().splitlines() if line.strip())
    changed = [label for label in labels if label in recorded and recorded[label] != current[label]]
    unknown = [label for label in labels if label not in recorded]
    for label in changed:
        print(f"OUTPUT CHANGED for {label} lines")
    if unknown:
        print(f"no recorded hash for: {', '.join(unknown)}")
    if changed:
        sys.exit(1)
    print("outputs identical to the recorded ones")


if __name__ == "__main__":
    main()
