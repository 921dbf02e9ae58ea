#!/usr/bin/env python3
"""Prints, one per line and sorted, every name that the headers of a translated program
declare at file scope and that a lower-case Pascal identifier could spell: macros, functions,
variables, typedefs and enumeration constants.  A Pascal name equal to one of them must be
renamed in the generated C.  (Everything else the program defines is static, so the names
that only the run-time library's own sources see cannot collide.)

Usage: c_library_names.py CC TURBO_INCLUDE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

PASCAL_NAME = re.compile(r"^[a-z_][a-z0-9_]*$")
C_KEYWORDS = set("""auto break case char const continue default do double else enum extern
float for goto if inline int long register restrict return short signed sizeof static struct
switch typedef union unsigned void volatile while _Bool _Complex _Imaginary asm typeof
__attribute__ __extension__ __asm__ __inline __restrict""".split())


def run(cc, args, text):
    with tempfile.TemporaryDirectory() as d:
        src = os.path.join(d, "probe.c")
        with open(src, "w") as f:
            f.write(text)
        return subprocess.run([cc, *args, src], capture_output=True, text=True, cwd=d)


def main():
    cc, include_dir = sys.argv[1], os.path.abspath(sys.argv[2])
    prologue = "#include <stdio.h>\n#include <string.h>\n#include <turbo.h>\n"  # as generated
    flags = ["-std=gnu89", "-I", include_dir]

    macros = run(cc, flags + ["-E", "-dM"], prologue)
    pre = run(cc, flags + ["-E", "-P"], prologue)
    if macros.returncode or pre.returncode:
        sys.exit("cannot preprocess the headers:\n" + macros.stderr + pre.stderr)
    macro_names = set(re.findall(r"^#define (\w+)", macros.stdout, re.M))
    candidates = sorted(set(re.findall(r"\b[a-z_][a-z0-9_]*\b", pre.stdout))
                        - C_KEYWORDS - macro_names)

    # An enumeration constant at file scope clashes with any ordinary identifier declared
    # there, and with nothing else (parameter names, members, tags): each line that the
    # compiler rejects names a declared identifier.
    probe = prologue + "#line 1 \"names\"\n" + "".join(f"enum {{ {n} }};\n" for n in candidates)
    result = run(cc, flags + ["-fsyntax-only", "-fmax-errors=0"], probe)
    clash_lines = {int(m) for m in re.findall(r"^names:(\d+):\d+: error", result.stderr, re.M)}
    declared = {candidates[i - 1] for i in clash_lines}

    names = {n for n in declared | macro_names if PASCAL_NAME.match(n)}
    print("\n".join(sorted(names)))


if __name__ == "__main__":
    main()
