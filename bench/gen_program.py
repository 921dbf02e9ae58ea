#!/usr/bin/env python3
"""Writes a normalised Pascal program with N declared global names to standard output:
N variables, a routine for every 10 of them with locals of its own, and a main body whose
statements name variables declared long before (the worst case for a newest-first search)."""
import random
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
rnd = random.Random(1)
out = sys.stdout.write
out("PROGRAM big;\n")
out("TYPE\n  pair = RECORD a, b : integer END;\n")
out("VAR\n")
for i in range(n):
    out(f"  v{i} : integer;\n")
out("  rec : pair;\n")
for r in range(n // 10):
    out(f"\nPROCEDURE p{r}(x : integer; VAR y : integer);\nVAR\n")
    for k in range(5):
        out(f"  l{k} : integer;\n")
    out("BEGIN\n")
    for k in range(5):
        out(f"  l{k} := x + v{rnd.randrange(n)};\n")
    out(f"  y := l0 + rec.a\nEND;\n")
out("\nBEGIN\n")
for i in range(n):
    out(f"  v{rnd.randrange(n)} := v{rnd.randrange(n)} + v{rnd.randrange(n)};\n")
for r in range(0, n // 10, 7):
    out(f"  p{r}(v{rnd.randrange(n)}, v{rnd.randrange(n)});\n")
out("  rec.b := 1\nEND.\n")
