#!/usr/bin/env python3
"""The keyboard in a terminal: a translated program reading from kbd gets one key at once,
without echo, and the terminal is back in line mode afterwards (also when SIGINT ends the
program while it waits).  Without a terminal kbd reads standard input.

    kbd_pty.py XLAT

Exits 77 (skipped) where no pseudo-terminal can be opened."""
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time

PROGRAM = """program keys;
var c: char;
begin
  write('key? ');
  read(kbd, c);
  writeln('got ', ord(c));
  if keypressed then writeln('more') else writeln('none');
  read(kbd, c);
  writeln('then ', ord(c))
end.
"""


def read_until(fd, text, timeout=20.0):
    got = b""
    end = time.time() + timeout
    while text not in got and time.time() < end:
        r, _, _ = select.select([fd], [], [], 0.1)
        if r:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                break
            if not chunk:
                break
            got += chunk
    return got


def line_mode(fd):
    lflag = termios.tcgetattr(fd)[3]
    return bool(lflag & termios.ICANON) and bool(lflag & termios.ECHO)


def fail(message, output=b""):
    print("FAILED:", message)
    print(output.decode("latin-1", "replace"))
    sys.exit(1)


def main():
    xlat = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp()
    try:
        check(xlat, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(xlat, work):
    with open(os.path.join(work, "keys.pas"), "w") as f:
        f.write(PROGRAM)
    subprocess.run([xlat, "keys.pas"], cwd=work, check=True)
    exe = os.path.join(work, "keys")

    # Without a terminal: the keys come from standard input.
    p = subprocess.run([exe], input=b"ab", capture_output=True, cwd=work, timeout=20)
    if p.stdout != b"key? got 97\nnone\nthen 98\n":
        fail("kbd from a pipe", p.stdout)

    try:
        master, slave = pty.openpty()
    except OSError:
        print("no pseudo-terminal: skipped")
        sys.exit(77)

    # In a terminal: a key without Enter, no echo, a waiting key seen by keypressed.
    proc = subprocess.Popen([exe], stdin=slave, stdout=slave, stderr=slave, cwd=work,
                            start_new_session=True)
    out = read_until(master, b"key? ")
    time.sleep(0.3)
    os.write(master, b"x")
    out += read_until(master, b"got 120")
    if b"got 120" not in out:
        fail("a single key was not read at once", out)
    if b"key? x" in out:
        fail("the key was echoed", out)
    os.write(master, b"y")
    out += read_until(master, b"then 121")
    proc.wait(timeout=20)
    if b"then 121" not in out:
        fail("the second key", out)
    if not line_mode(slave):
        fail("the terminal was left without line mode", out)

    # SIGINT while the program waits for a key: the terminal is restored all the same.
    proc = subprocess.Popen([exe], stdin=slave, stdout=slave, stderr=slave, cwd=work,
                            start_new_session=True)
    out = read_until(master, b"key? ")
    time.sleep(0.3)
    if line_mode(slave):
        fail("the terminal is in line mode while a key is awaited", out)
    proc.send_signal(signal.SIGINT)
    proc.wait(timeout=20)
    if proc.returncode != -signal.SIGINT:
        fail("the program did not end by SIGINT (status %s)" % proc.returncode, out)
    if not line_mode(slave):
        fail("the terminal was left without line mode after SIGINT", out)
    print("keyboard check passed")


if __name__ == "__main__":
    main()
