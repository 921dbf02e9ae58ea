#!/usr/bin/env python3
"""The driver as a user meets it: for each bad input, its exact messages (the program's
folder written as DIR), its status and the files it leaves; then its options at work (-o,
--, -c, --emit-c, -v, --help, --version).

    driver_check.py XLAT VERSION
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

EXPECT_LIST = ("expecting: '(' '+' '-' '[' Const_Identifier Function_Assign Function_Identifier "
               "Procedure_Identifier Recordfield_Identifier Type_Identifier Variable_Identifier "
               "CtrlChar IntConst RealConst StrConst MEM MEMW NIL NOT PORT PORTW")

FAKE_CC = "#!/bin/sh\necho \"ok.c:3:1: error: refused\" >&2\nexit 1\n"
# A C compiler that shows the optimisation and debugging options it was given, and fails.
SHOW_FLAGS_CC = "#!/bin/sh\nfor a; do case $a in -O*|-g) echo \"cc $a\" >&2;; esac; done\nexit 1\n"
CC_REJECTED = ("xlat: the C compiler rejected DIR/ok.c, which the passes wrote from ok.pas\n"
               "xlat: the intermediate files are kept: ok.pa and ok.c beside the program.\n"
               "xlat: a valid Turbo Pascal program that gets this far shows a fault of the translator;\n"
               "      please report it with the program.\n")
HELP_HINT = " (xlat --help lists the options)\n"
# name, files, arguments, extra environment, expected standard error, status, files left
CASES = [
    ("a syntax error stops pass one",
     {"bad.pas": "var i: integer;\nbegin\n  i := := 2\nend.\n"}, ["bad.pas"], {},
     "bad.pas:3:8: error: expression expected at ':='\n"
     "    3 |   i := := 2\n"
     "      |        ^\n"
     "xlat: pass one failed for DIR/bad.pas\n", 1, ["bad.pas"]),
    ("-v shows pass one's own line after the message",
     {"bad.pas": "var i: integer;\nbegin\n  i := := 2\nend.\n"}, ["-v", "bad.pas"], {},
     "xlat: pass one: cd DIR && xlat1 -m bad.pas bad.pa\n"
     "Pass one - Translating.\n       1\r       2\r\n"
     "bad.pas:3:8: error: expression expected at ':='\n"
     "    3 |   i := := 2\n"
     "      |        ^\n"
     "[error] file (bad.pas) line 3 column 8 near \":=\": " + EXPECT_LIST + "\n"
     "xlat: pass one failed for DIR/bad.pas\n", 1, ["bad.pas"]),
    ("pass two rejects what pass one wrote: the files stay, the line is shown",
     {"np.pas": "program n;\nvar i: integer;\nbegin\n  new(i)\nend.\n"}, ["np.pas"], {},
     "np.pas:4:8: error: expecting pointer type parameter\n"
     "    4 |   new(i)\n"
     "      |        ^\n"
     "xlat: pass two rejected DIR/np.pa, which pass one wrote from np.pas\n"
     "np.pa, line 6:\n    new (i);\n"
     "xlat: the intermediate files are kept: np.pa and np.c beside the program.\n"
     "xlat: a valid Turbo Pascal program that gets this far shows a fault of the translator;\n"
     "      please report it with the program.\n", 1, ["np.c", "np.pa", "np.pas"]),
    ("the C compiler rejects the C: the files stay, the line is shown",
     {"ok.pas": "begin writeln(1) end.\n", "fakecc": FAKE_CC}, ["ok.pas"], {"CC": "./fakecc"},
     "ok.c:3:1: error: refused\n"
     "xlat: the C compiler rejected DIR/ok.c, which the passes wrote from ok.pas\n"
     "ok.c, line 3:\n    #include\t<turbo.h>\n"
     "xlat: the intermediate files are kept: ok.pa and ok.c beside the program.\n"
     "xlat: a valid Turbo Pascal program that gets this far shows a fault of the translator;\n"
     "      please report it with the program.\n", 1, ["fakecc", "ok.c", "ok.pa", "ok.pas"]),
    ("text after the final END. is reported and ignored",
     {"tail.pas": "begin writeln('ok') end.\nnotes after the end\n"}, ["--run", "tail.pas"], {},
     "tail.pas:2:1: warning: text after the program's final 'end.' is ignored\n"
     "    2 | notes after the end\n"
     "      | ^\n", 0, ["tail", "tail.pas"]),
    ("a pointer type before its record: no warning without -v",
     {"list.pas": "type p = ^node; node = record n: integer; next: p end;\n"
                  "var q: p; begin new(q); q^.n := 1; writeln(q^.n) end.\n"},
     ["list.pas"], {}, "", 0, ["list", "list.pas"]),
    ("a string assigned to a number: pass two stops, the line is shown, nothing is left",
     {"tm.pas": "program t;\nvar s: string[10]; i: integer;\nbegin\n  i := 'abc';\n  writeln(i)\nend.\n"},
     ["--run", "tm.pas"], {},
     "tm.pas:4:3: error: type mismatch: a string or character mixed with a number\n"
     "    4 |   i := 'abc';\n"
     "      |   ^\n", 1, ["tm.pas"]),
    ("val into a byte: pass two stops as Turbo Pascal does, nothing is left",
     {"vb.pas": "program t;\nvar b: byte; c: integer;\nbegin\n  val('42', b, c)\nend.\n"},
     ["--run", "vb.pas"], {},
     "vb.pas:4:17: error: integer variable expected\n"
     "    4 |   val('42', b, c)\n"
     "      |                 ^\n", 1, ["vb.pas"]),
    ("a unit that cannot be found: one line, and nothing is left",
     {"prog.pas": "program prog;\nuses crt,\n  Stack;\nbegin\nend.\n"}, ["--run", "prog.pas"], {},
     "prog.pas:3:3: error: unit 'Stack' not found (looked for stack.pas beside the program)\n"
     "    3 |   Stack;\n"
     "      |   ^\n"
     "xlat: pass one failed for DIR/prog.pas\n", 1, ["prog.pas"]),
    ("units whose interfaces use each other",
     {"circ.pas": "program circ;\nuses A;\nbegin\n  writeln(AValue)\nend.\n",
      "a.pas": "unit A;\ninterface\nuses B;\nconst AValue = 1;\nimplementation\nend.\n",
      "b.pas": "unit B;\ninterface\nuses A;\nconst BValue = 2;\nimplementation\nend.\n"},
     ["circ.pas"], {},
     "b.pas:3:1: error: circular unit reference: A -> B -> A (the interface of A is not complete where B uses it)\n"
     "    3 | uses A;\n"
     "      | ^\n"
     "xlat: pass one failed for DIR/circ.pas\n", 1, ["a.pas", "b.pas", "circ.pas"]),
    ("a missing program", {}, ["none.pas"], {}, "xlat: cannot find DIR/none.pas\n", 1, []),
    ("an unknown option", {}, ["--fast", "x.pas"], {},
     "xlat: unknown option '--fast'" + HELP_HINT, 2, []),
    ("an unknown option after others", {}, ["-O0", "-x", "x.pas"], {},
     "xlat: unknown option '-x'" + HELP_HINT, 2, []),
    ("no program", {}, ["-g"], {}, "xlat: no program named" + HELP_HINT, 2, []),
    ("an option without its value", {}, ["--emit-c"], {},
     "xlat: option '--emit-c' needs a DIR" + HELP_HINT, 2, []),
    ("an empty value", {}, ["--emit-c=", "x.pas"], {},
     "xlat: option '--emit-c' needs a DIR" + HELP_HINT, 2, []),
    ("arguments after the program without --run", {"ok.pas": "begin end.\n"}, ["ok.pas", "-o", "x"], {},
     "xlat: '-o' after the program's name: options go before it, arguments for the program need --run"
     + HELP_HINT, 2, ["ok.pas"]),
    ("--run with -c", {"ok.pas": "begin end.\n"}, ["-c", "--run", "ok.pas"], {},
     "xlat: --run cannot go with -c or --emit-c, which build no executable" + HELP_HINT, 2, ["ok.pas"]),
    ("-o naming the program itself", {"ok.pas": "begin end.\n"}, ["-o", "ok.pas", "ok.pas"], {},
     "xlat: the executable DIR/ok.pas would overwrite a file of the translation\n", 1, ["ok.pas"]),
    ("-o into a folder that is not there", {"ok.pas": "begin end.\n"}, ["-o", "none/ok", "ok.pas"], {},
     "xlat: cannot write the executable DIR/none/ok: its folder is not there\n", 1, ["ok.pas"]),
] + [
    ("the C compiler's optimisation and debugging options: " + " ".join(opts or ["(none)"]),
     {"ok.pas": "begin writeln(1) end.\n", "fakecc": SHOW_FLAGS_CC}, opts + ["ok.pas"], {"CC": "./fakecc", "XLT_CFLAGS": ""},
     "".join("cc %s\n" % f for f in flags) + CC_REJECTED, 1, ["fakecc", "ok.c", "ok.pa", "ok.pas"])
    for opts, flags in [([], ["-O2"]), (["-O0"], ["-O0"]), (["-O2"], ["-O2"]), (["-g"], ["-O2", "-g"]),
                        (["-O0", "-g"], ["-O0", "-g"]), (["-g", "-O2", "-O0"], ["-O0", "-g"])]
]

# Statements that mix strings or characters with numbers, each refused with "Type mismatch"
# and status 1 (declarations: s string, c char, i integer, b byte, r real, p(integer),
# q(string)).
MISMATCHES = ["i := s", "s := i", "s := 3 + s", "i := i - s", "r := s * 2", "i := c", "c := 1",
              "b := 'x'", "if s = 1 then i := 0", "r := sqrt(s)", "i := round(s)", "c := chr(c)",
              "i := length(i)", "p(s)", "q(r)", "s := copy(s, 1, 2) + i"]
MISMATCH_PROGRAM = ("program t;\nvar s: string[10]; c: char; i: integer; b: byte; r: real;\n"
                    "procedure p(n: integer); begin end;\nprocedure q(x: string); begin end;\n"
                    "begin\n  %s\nend.\n")


def mismatch_failures(xlat):
    failed = 0
    for statement in MISMATCHES:
        work = tempfile.mkdtemp()
        try:
            with open(os.path.join(work, "m.pas"), "w") as out:
                out.write(MISMATCH_PROGRAM % statement)
            p = subprocess.run([xlat, os.path.join(work, "m.pas")], cwd=work, capture_output=True, timeout=120)
            err = p.stderr.decode("latin-1")
            first = err.splitlines()[0] if err else ""
            if p.returncode != 1 or not first.endswith(": error: type mismatch: a string or character mixed with a number") or os.listdir(work) != ["m.pas"]:
                failed += 1
                print("FAILED: %s\nstatus %d, messages:\n%s" % (statement, p.returncode, err))
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return failed


# A program that shows its arguments, through an include file (whose C is a file of its own).
ECHO = {"echo.pas": "program echo;\n{$I args.inc}\nbegin show end.\n",
        "args.inc": "procedure show;\nvar i: integer;\nbegin\n  write('[');\n"
                    "  for i := 1 to paramcount do write(' ', paramstr(i));\n  writeln(' ]')\nend;\n",
        "-e.pas": "{$I args.inc}\nbegin show end.\n"}

# Runs that work: name, arguments (in the program's folder), folders made first, standard
# output wanted (COMMAND: one command line), files left (in subfolders as sub/name).  "ran"
# in the files left: the command that -c or --emit-c printed (or that -v showed) was run from
# another folder, and its executable printed "[ ]" (and was removed).
RUNS = [
    ("--run: the arguments after --, dashes and all", ["--run", "echo.pas", "--", "-x", "--", "y"], [],
     "[ -x -- y ]\n", ["echo"]),
    ("--run: the arguments after the program's name", ["--run", "-O0", "echo.pas", "-g", "z"], [],
     "[ -g z ]\n", ["echo"]),
    ("-- before a program named with a dash", ["--run", "--", "-e.pas", "-q"], [], "[ -q ]\n", ["-e"]),
    ("-o FILE", ["-o", "bin/prog", "--run", "echo.pas", "a"], ["bin"], "[ a ]\n", ["bin/prog"]),
    ("-oFILE", ["-obin/prog", "echo.pas"], ["bin"], "", ["bin/prog"]),
    ("-o and --keep", ["--keep", "-o", "e2", "echo.pas"], [], "",
     ["e2", "echo.c", "echo.pa", "echo.pa.map", "args.in2", "args.in2.map", "args.in3"]),
    ("-c: the C beside the program, and its command", ["-c", "echo.pas"], [], "COMMAND",
     ["echo.c", "args.in3", "ran"]),
    ("-c -o", ["-c", "-o", "bin/e", "echo.pas"], ["bin"], "COMMAND", ["echo.c", "args.in3", "ran"]),
    ("-c --keep", ["--keep", "-c", "echo.pas"], [], "COMMAND",
     ["echo.c", "echo.pa", "echo.pa.map", "args.in2", "args.in2.map", "args.in3", "ran"]),
    ("--emit-c DIR", ["--emit-c", "out c", "echo.pas"], [], "COMMAND",
     ["out c/echo.c", "out c/args.in3", "ran"]),
    ("--emit-c=DIR, a new folder", ["-g", "--emit-c=new/c", "echo.pas"], [], "COMMAND",
     ["new/c/echo.c", "new/c/args.in3", "ran"]),
    ("--emit-c into the program's folder", ["--emit-c", ".", "echo.pas"], [], "COMMAND",
     ["echo.c", "args.in3", "ran"]),
    ("-v: the C compiler's command as it runs (kept files: it can run again)",
     ["-v", "--keep", "echo.pas"], [], "",
     ["echo.c", "echo.pa", "echo.pa.map", "args.in2", "args.in2.map", "args.in3", "ran"]),
]


def files_under(work):
    found = []
    for root, dirs, files in os.walk(work):
        for f in files:
            found.append(os.path.relpath(os.path.join(root, f), work))
    return sorted(found)


def run_failures(xlat):
    failed = 0
    for name, args, folders, want_out, want_files in RUNS:
        work = tempfile.mkdtemp()
        try:
            for f, text in ECHO.items():
                with open(os.path.join(work, f), "w") as out:
                    out.write(text)
            for d in folders:
                os.makedirs(os.path.join(work, d))
            p = subprocess.run([xlat] + args, cwd=work, capture_output=True, timeout=120)
            out = p.stdout.decode("latin-1")
            err = p.stderr.decode("latin-1")
            problems = []
            if p.returncode != 0:
                problems.append("status %d, messages:\n%s" % (p.returncode, err))
            command = None
            if want_out == "COMMAND":
                if len(out.splitlines()) != 1:
                    problems.append("standard output is not one command line:\n" + out)
                else:
                    command = shlex.split(out)
            elif out != want_out:
                problems.append("standard output:\n%s\nwanted:\n%s" % (out, want_out))
            if "-v" in args:
                shown = [l for l in err.splitlines() if l.startswith("xlat: C compiler: cd ")]
                if len(shown) != 1:
                    problems.append("-v shows no C compiler command:\n" + err)
                else:
                    os.remove(os.path.join(work, "echo"))
                    command = ["sh", "-c", shown[0][len("xlat: C compiler: "):]]
            if command:
                # From another folder: the command names its files in full.
                c = subprocess.run(command, cwd="/", capture_output=True, timeout=120)
                exe = command[command.index("-o") + 1] if "-o" in command else os.path.join(work, "echo")
                if "-v" in args:
                    exe = os.path.join(work, "echo")
                r = subprocess.run([exe], capture_output=True, timeout=60) if c.returncode == 0 else None
                if r is None or r.stdout != b"[ ]\n":
                    problems.append("the command %s: status %d %s, the program printed %r"
                                    % (command, c.returncode, c.stderr.decode("latin-1"), r and r.stdout))
                else:
                    open(os.path.join(work, "ran"), "w").close()
                    os.remove(exe)
            left = [f for f in files_under(work) if f not in ECHO]
            if left != sorted(want_files):
                problems.append("files left %s, wanted %s" % (left, sorted(want_files)))
            if problems:
                failed += 1
                print("FAILED: %s\n%s" % (name, "\n".join(problems)))
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return failed


def help_failures(xlat, version):
    problems = []
    h = subprocess.run([xlat, "--help"], capture_output=True, timeout=60)
    text = h.stdout.decode()
    if h.returncode != 0 or h.stderr or not text.startswith("usage: xlat "):
        problems.append("--help: status %d, output %r %r" % (h.returncode, text, h.stderr))
    for option in ["-o FILE", "-O0, -O2", "-g ", "-c ", "--emit-c DIR", "--keep", "--run", "-v ",
                   "--version", "-h, --help", "-- ", "CC ", "XLT_CFLAGS"]:
        if "\n  " + option not in text:
            problems.append("--help does not list " + option)
    if subprocess.run([xlat, "-h"], capture_output=True, timeout=60).stdout.decode() != text:
        problems.append("-h and --help differ")
    v = subprocess.run([xlat, "--version"], capture_output=True, timeout=60)
    if v.returncode != 0 or v.stdout.decode() != "xlat %s\n" % version:
        problems.append("--version: status %d, %r, wanted 'xlat %s'" % (v.returncode, v.stdout, version))
    for p in problems:
        print("FAILED: " + p)
    return len(problems)


def main():
    xlat = os.path.abspath(sys.argv[1])
    version = sys.argv[2]
    failed = 0
    for name, files, args, env, want_err, want_status, want_files in CASES:
        work = tempfile.mkdtemp()
        try:
            for f, text in files.items():
                path = os.path.join(work, f)
                with open(path, "w") as out:
                    out.write(text)
                if text.startswith("#!"):
                    os.chmod(path, 0o755)
            e = dict(os.environ)
            e.update(env)
            args = [os.path.join(work, a) if a.endswith(".pas") else a for a in args]
            p = subprocess.run([xlat] + args, cwd=work, env=e, capture_output=True, timeout=120)
            err = p.stderr.decode("latin-1").replace(work, "DIR")
            err = re.sub(r"(?m)^(xlat: pass (one|two): cd DIR && )\S+/(xlat[12]) ", r"\1\3 ", err)
            left = sorted(os.listdir(work))
            problems = []
            if err != want_err:
                problems.append("standard error:\n%s\nwanted:\n%s" % (err, want_err))
            if p.returncode != want_status:
                problems.append("status %d, wanted %d" % (p.returncode, want_status))
            if left != sorted(want_files):
                problems.append("files left %s, wanted %s" % (left, sorted(want_files)))
            if problems:
                failed += 1
                print("FAILED: %s\n%s" % (name, "\n".join(problems)))
        finally:
            shutil.rmtree(work, ignore_errors=True)
    wrong = mismatch_failures(xlat)
    print("%d of %d cases passed" % (len(CASES) - failed, len(CASES)))
    bad_runs = run_failures(xlat)
    print("%d of %d runs with options passed" % (len(RUNS) - bad_runs, len(RUNS)))
    failed += bad_runs + help_failures(xlat, version)
    print("%d of %d type mismatches refused" % (len(MISMATCHES) - wrong, len(MISMATCHES)))
    failed += wrong
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
