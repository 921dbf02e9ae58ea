#!/usr/bin/env python3
"""Translates programs with the two passes and compiles each one's C (-c only) with the C
compiler given (clang by default), under -Wall -Wextra: the check fails when the compiler
rejects a program's C (pointers and integers given for other types included) or warns about
a line of turbo.h.  Warnings about the program's own old-style C are allowed.  A program the
passes refuse (the e2e cases of bad programs) is listed and left out.  Each program's files
beside it are copied in as run_case.sh copies them (NAME.stack.pas as stack.pas).  Ends with
status 77 (skipped) when the compiler is missing.

Usage: c_compiler_check.py [--cc COMPILER] [--jobs N] XLAT1 XLAT2 INCLUDE-DIR PROGRAM.pas...
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The files beside a program that are its expected texts or outputs, not its include files.
NOT_COPIED = (".in", ".expected", ".status", ".stderr", ".nofpc", ".pa1", ".out", ".c")
# Newer gcc and clang reject a pointer or an integer given for another type even in gnu89.
FLAGS = ["-std=gnu89", "-funsigned-char", "-fwrapv", "-fno-strict-aliasing", "-Wall", "-Wextra",
         "-Werror=incompatible-pointer-types", "-Werror=int-conversion"]
HEADER_WARNING = re.compile(r"turbo\.h:\d+(:\d+)?: warning:")


def copy_case(program, work):
    src, file = os.path.split(program)
    name = file[:-len(".pas")]
    for f in sorted(os.listdir(src)):
        if f == file:
            shutil.copy(os.path.join(src, f), os.path.join(work, f))
        elif f.startswith(name + ".") and not f.endswith(NOT_COPIED) and not f.endswith("2"):
            shutil.copy(os.path.join(src, f), os.path.join(work, f[len(name) + 1:]))
    return name


def check(args, program):
    """Returns (kind, text): kind is "ok", "refused" or "failed"."""
    with tempfile.TemporaryDirectory(prefix="c_check_") as work:
        name = copy_case(program, work)
        for step, cmd in (("pass one", [args.xlat1, name + ".pas", name + ".pa"]),
                          ("pass two", [args.xlat2, name + ".pa", name + ".c"])):
            p = subprocess.run(cmd, cwd=work, capture_output=True, text=True)
            if p.returncode != 0:
                return "refused", step
        cmd = [args.cc] + FLAGS + ["-I", args.include, "-c", name + ".c", "-o", name + ".o"]
        p = subprocess.run(cmd, cwd=work, capture_output=True, text=True)
        if p.returncode != 0:
            return "failed", "%s rejects the C:\n%s" % (args.cc, p.stderr)
        header = [l for l in p.stderr.splitlines() if HEADER_WARNING.search(l)]
        if header:
            return "failed", "%s warns about turbo.h:\n%s" % (args.cc, "\n".join(header))
        return "ok", ""


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cc", default="clang")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("xlat1")
    ap.add_argument("xlat2")
    ap.add_argument("include")
    ap.add_argument("programs", nargs="+")
    args = ap.parse_args()
    args.xlat1, args.xlat2, args.include = map(os.path.abspath, (args.xlat1, args.xlat2, args.include))
    args.programs = [os.path.abspath(p) for p in args.programs]
    if shutil.which(args.cc) is None:
        print("%s is not installed: the C is not compiled with it (skipped)" % args.cc)
        return 77
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda p: (p, check(args, p)), args.programs))
    ok = [p for p, (kind, _) in results if kind == "ok"]
    refused = [(p, t) for p, (kind, t) in results if kind == "refused"]
    failed = [(p, t) for p, (kind, t) in results if kind == "failed"]
    for p, text in failed:
        print("FAILED %s: %s" % (os.path.basename(p), text))
    if refused:
        print("refused by the translator (not compiled): " +
              ", ".join("%s (%s)" % (os.path.basename(p), step) for p, step in refused))
    print("%s compiled the C of %d programs; %d failed" % (args.cc, len(ok), len(failed)))
    return 1 if failed or not ok else 0


if __name__ == "__main__":
    sys.exit(main())
