#!/usr/bin/env python3
"""Compare two program outputs line by line.

    python3 outcmp.py EXPECTED ACTUAL

Reals written in the floating-point form (d.dddE+xx) are laid out differently
by the reference compiler (more digits, three-digit exponents, a place for the
sign of a positive number, another default width), so those tokens, with the
blanks in front of them, are compared by value; everything else must match
exactly.  Prints the first differing line and
exits 1 on a difference.
"""

import re
import sys

EFORM = re.compile(r' *-?\d\.\d+E[+-]\d+')


def same_line(a, b):
    if a == b:
        return True
    ea, eb = EFORM.findall(a), EFORM.findall(b)
    if not ea or len(ea) != len(eb):
        return False
    if EFORM.sub('#', a).split() != EFORM.sub('#', b).split():
        return False
    for x, y in zip(ea, eb):
        fx, fy = float(x), float(y)
        if abs(fx - fy) > 1e-9 * max(1.0, abs(fx)):
            return False
    return True


def main():
    with open(sys.argv[1], errors='replace') as f:
        exp = f.read().split('\n')
    with open(sys.argv[2], errors='replace') as f:
        act = f.read().split('\n')
    for i in range(max(len(exp), len(act))):
        a = exp[i] if i < len(exp) else '<missing>'
        b = act[i] if i < len(act) else '<missing>'
        if not same_line(a, b):
            print('line %d\n  expected: %s\n  actual:   %s' % (i + 1, a, b))
            sys.exit(1)


if __name__ == '__main__':
    main()
