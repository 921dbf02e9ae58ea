#!/usr/bin/env python3
"""Bad programs and the messages xlat gives for them: each bad_programs/NAME.pas is built with
"xlat NAME.pas" in a private folder (NAME.X files beside it are copied in as X, for include
files); its standard error must equal NAME.expected (the folder written as DIR), its status
NAME.status (1 when there is none), and no intermediate file may be left.  And xlat -g writes
C line directives that name the program's lines.

    bad_programs_check.py XLAT [NAME...]
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bad_programs")


def check(xlat, name):
    work = tempfile.mkdtemp()
    try:
        inputs = []
        for f in sorted(os.listdir(HERE)):
            if f == name + ".pas":
                inputs.append(f)
                shutil.copy(os.path.join(HERE, f), os.path.join(work, f))
            elif f.startswith(name + ".") and not f.endswith((".expected", ".status")):
                inputs.append(f[len(name) + 1:])
                shutil.copy(os.path.join(HERE, f), os.path.join(work, f[len(name) + 1:]))
        p = subprocess.run([xlat, os.path.join(work, name + ".pas")], cwd=work, capture_output=True, timeout=120)
        err = p.stderr.decode("latin-1").replace(work, "DIR")
        with open(os.path.join(HERE, name + ".expected"), encoding="latin-1") as f:
            want = f.read()
        status_file = os.path.join(HERE, name + ".status")
        want_status = int(open(status_file).read()) if os.path.exists(status_file) else 1
        problems = []
        if err != want:
            problems.append("standard error:\n%s\nwanted:\n%s" % (err, want))
        if p.returncode != want_status:
            problems.append("status %d, wanted %d" % (p.returncode, want_status))
        left = sorted(set(os.listdir(work)) - set(inputs) - ({name} if want_status == 0 else set()))
        if left:
            problems.append("files left: %s" % left)
        return problems
    finally:
        shutil.rmtree(work, ignore_errors=True)


def line_directives(xlat):
    """xlat -g: the C names the program's lines; --keep keeps the line map beside prog.pa."""
    work = tempfile.mkdtemp()
    try:
        with open(os.path.join(work, "g.pas"), "w") as f:
            f.write("program g;\nvar i: integer;\nbegin\n  i := 2;\n\n  writeln(i)\nend.\n")
        p = subprocess.run([xlat, "-g", "--keep", "--run", os.path.join(work, "g.pas")], cwd=work,
                           capture_output=True, timeout=120)
        problems = []
        if p.returncode != 0 or p.stdout != b"2\n":
            problems.append("status %d, output %r, messages %r" % (p.returncode, p.stdout, p.stderr))
        c = open(os.path.join(work, "g.c")).read() if os.path.exists(os.path.join(work, "g.c")) else ""
        lines = c.splitlines()
        for line, statement in ((4, "i = 2;"), (6, "XLTF_write(")):
            at = [k for k, l in enumerate(lines) if l.lstrip().startswith(statement)]
            if not at or at[0] == 0 or lines[at[0] - 1] != '#line %d "g.pas"' % line:
                problems.append("no #line %d before %s in:\n%s" % (line, statement, c))
        if not os.path.exists(os.path.join(work, "g.pa.map")):
            problems.append("--keep did not keep g.pa.map")
        return problems
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    xlat = os.path.abspath(sys.argv[1])
    names = sys.argv[2:] or sorted(f[:-4] for f in os.listdir(HERE) if f.endswith(".pas") and f.count(".") == 1)
    failed = 0
    for name in names:
        problems = check(xlat, name)
        if problems:
            failed += 1
            print("FAILED: %s\n%s" % (name, "\n".join(problems)))
    print("%d of %d bad programs give their messages" % (len(names) - failed, len(names)))
    if not sys.argv[2:]:
        problems = line_directives(xlat)
        print("FAILED: xlat -g\n%s" % "\n".join(problems) if problems else "xlat -g writes the line directives")
        failed += bool(problems)
    sys.exit(1 if failed or not names else 0)


if __name__ == "__main__":
    main()
