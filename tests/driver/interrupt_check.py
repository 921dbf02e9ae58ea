#!/usr/bin/env python3
"""Interrupted runs leave nothing behind: xlat1 ended by SIGTERM while a routine is open
removes its temporary files, and xlat ended by SIGINT removes what it made; both end by
the signal.  The input comes through a pipe (a FIFO for xlat), so that the run waits in the
middle of a routine.

    interrupt_check.py XLAT1 XLAT
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A routine's beginning, then enough of a comment to get past the readers' buffers.
PARTIAL = b"program p;\nprocedure a;\n  procedure b;\n  begin\n{" + b"x" * 300000 + b"\n"


def wait_for_temporary(work, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        if any(f.startswith("TC") for f in os.listdir(work)):
            return True
        time.sleep(0.05)
    return False


def fail(message):
    print("FAILED:", message)
    sys.exit(1)


def check_xlat1(xlat1, work):
    p = subprocess.Popen([xlat1], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    p.stdin.write(PARTIAL)
    p.stdin.flush()
    if not wait_for_temporary(work):
        p.kill()
        fail("xlat1 made no temporary file")
    p.send_signal(signal.SIGTERM)
    p.wait(timeout=20)
    p.stdin.close()
    if p.returncode != -signal.SIGTERM:
        fail("xlat1 ended with %s, not by SIGTERM" % p.returncode)
    left = os.listdir(work)
    if left:
        fail("xlat1 left %s" % left)


def check_xlat(xlat, work):
    fifo = os.path.join(work, "prog.pas")
    os.mkfifo(fifo)
    p = subprocess.Popen([xlat, fifo], cwd=work, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    with open(fifo, "wb") as w:
        w.write(PARTIAL)
        w.flush()
        if not wait_for_temporary(work):
            p.kill()
            fail("xlat's pass one made no temporary file")
        p.send_signal(signal.SIGINT)
        p.wait(timeout=20)
    if p.returncode != -signal.SIGINT:
        fail("xlat ended with %s, not by SIGINT" % p.returncode)
    left = sorted(os.listdir(work))
    if left != ["prog.pas"]:
        fail("xlat left %s" % left)


def main():
    xlat1, xlat = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    for check, program in ((check_xlat1, xlat1), (check_xlat, xlat)):
        work = tempfile.mkdtemp()
        try:
            check(program, work)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    print("interrupt check passed")


if __name__ == "__main__":
    main()
