#!/usr/bin/env python3
"""Writes a realistic Turbo Pascal program of about LINES lines into FOLDER as bench.pas,
with two include files (bench.inc with shared declarations, bench_lib.inc with routines).

The program has many global constants, types and variables; records with variant parts, sets,
strings and arrays; units of work made of a procedure holding a nested procedure holding a
nested function, each using the variables of the routines around it; WITH statements; case,
for, while and repeat statements; string and set operations; and long statement lists.  With
--big-routine the statements go into one single routine instead of many small ones.

Usage: gen_turbo.py LINES FOLDER [--big-routine]
"""
import random
import sys


class Writer:
    def __init__(self, path):
        self.f = open(path, "w")
        self.lines = 0

    def __call__(self, text=""):
        self.f.write(text + "\n")
        self.lines += text.count("\n") + 1

    def close(self):
        self.f.close()


def shared_declarations(w, globals_count):
    w("{ Shared declarations of the benchmark program. }")
    w("CONST")
    for i in range(globals_count):
        w(f"  Limit{i} = {i * 7 % 1000 + 1};")
    w("  Title = 'Benchmark ledger';")
    w("TYPE")
    w("  Name = string[20];")
    w("  Letters = set of 'a'..'z';")
    w("  Kind = (Cash, Cheque, Card, Transfer);")
    w("  Entry = record")
    w("    Id: Integer;")
    w("    Who: Name;")
    w("    Amount: Real;")
    w("    Tags: Letters;")
    w("    case K: Kind of")
    w("      Cash: (Till: Integer);")
    w("      Cheque: (Number: Integer; Bank: Name);")
    w("      Card, Transfer: (Account: string[16])")
    w("  end;")
    w("  EntryPtr = ^Entry;")
    w("  Table = array[1..50] of Entry;")
    for i in range(globals_count // 4):
        w(f"  Row{i} = array[0..{i % 30 + 1}] of Integer;")
    w("VAR")
    for i in range(globals_count):
        w(f"  Count{i}, Total{i}: Integer;")
    for i in range(globals_count // 4):
        w(f"  Line{i}: Name;")
        w(f"  Row{i}Var: Row{i};")


def unit_of_work(w, u, globals_count, rnd, statements):
    g = lambda: rnd.randrange(globals_count)
    w(f"procedure Post{u}(var Book: Table; Start: Integer);")
    w("var")
    w("  I, J, Sum: Integer;")
    w("  Current: Entry;")
    w("  Seen: Letters;")
    w("  Note: Name;")
    w("")
    w("  procedure Check(Depth: Integer);")
    w("  var")
    w("    K: Integer;")
    w("")
    w("    function Weight(X: Integer): Integer;")
    w("    begin")
    w("      if X > Sum then Weight := X - Sum + Depth")
    w("      else Weight := Sum - X + I;")
    w(f"      Count{g()} := Count{g()} + 1")
    w("    end;")
    w("")
    w("  begin")
    w("    for K := 1 to Depth do")
    w("      Sum := Sum + Weight(K * J);")
    w("    if 'q' in Seen then Note := Note + '!'")
    w("  end;")
    w("")
    w("begin")
    w("  Sum := 0; J := Start; Seen := [];")
    w("  Note := Copy(Title, 1, 9);")
    w("  for I := 1 to 50 do")
    w("    with Book[I] do")
    w("    begin")
    w("      Id := I + Start;")
    w("      Amount := Amount * 1.05 + I;")
    w("      Tags := Tags + ['a'..'c'] - ['b'];")
    w("      case K of")
    w("        Cash: Till := Till + 1;")
    w("        Cheque: Number := Number + I;")
    w("        Card, Transfer: Account := Who")
    w("      end;")
    w("      Seen := Seen + Tags")
    w("    end;")
    w("  Current := Book[1];")
    w("  with Current do")
    w("    if Length(Who) < 20 then Who := Who + 'x';")
    w("  repeat")
    w("    J := J + 1;")
    w("    Check(J mod 5 + 1)")
    w("  until J > Start + 3;")
    for s in range(statements):
        a, b, c = g(), g(), g()
        form = s % 6
        if form == 0:
            w(f"  Count{a} := Count{b} + Total{c} * {s % 9 + 1};")
        elif form == 1:
            w(f"  if Count{a} > Limit{b} then Total{c} := Total{c} - Limit{b} else Sum := Sum + Count{a};")
        elif form == 2:
            w(f"  while Total{a} > Limit{b} do Total{a} := Total{a} div 2;")
        elif form == 3:
            r = a % max(1, globals_count // 4)
            w(f"  Line{r} := Concat(Note, ' ', Line{r});")
        elif form == 4:
            w(f"  Total{a} := Total{a} + Ord(Note[1]) + Pos('x', Line{a % max(1, globals_count // 4)});")
        else:
            w(f"  Sum := Sum + Count{a} * Total{b} - Count{c};")
    w(f"  Total{g()} := Sum")
    w("end;")
    w("")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    target = int(sys.argv[1])
    folder = sys.argv[2]
    big_routine = "--big-routine" in sys.argv[3:]
    rnd = random.Random(target)
    globals_count = max(20, target // 250)

    inc = Writer(f"{folder}/bench.inc")
    shared_declarations(inc, globals_count)
    inc.close()

    # Lines a unit of work takes besides its statements.
    unit_frame = 52
    statements = 40
    per_unit = unit_frame + statements
    budget = target - inc.lines - 40
    if big_routine:
        units, statements = 1, max(40, budget - unit_frame)
        lib_units = 0
    else:
        units = max(2, budget // per_unit)
        lib_units = max(1, units // 20)

    lib = Writer(f"{folder}/bench_lib.inc")
    lib("{ Routines kept in an include file. }")
    for u in range(lib_units):
        unit_of_work(lib, u, globals_count, rnd, statements)
    lib.close()

    w = Writer(f"{folder}/bench.pas")
    w("program Bench;")
    w("{$I bench.inc}")
    w("var")
    w("  Book: Table;")
    w("  First: EntryPtr;")
    w("  Round: Integer;")
    w("")
    w("{$I bench_lib.inc}")
    w("")
    for u in range(lib_units, units):
        unit_of_work(w, u, globals_count, rnd, statements)
    w("begin")
    w("  New(First);")
    w("  First^.Who := Title;")
    w("  for Round := 1 to 3 do")
    w("  begin")
    for u in range(units):
        w(f"    Post{u}(Book, Round * {u % 17 + 1});")
    w("  end;")
    w("  Dispose(First)")
    w("end.")
    w.close()
    print(inc.lines + lib.lines + w.lines)


if __name__ == "__main__":
    main()
