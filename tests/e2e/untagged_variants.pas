program untagged_variants;
{ Variant parts without a tag field (and one with), for char, boolean, integer, enumeration
  and subrange tag types. }
type small = 0..3;
     colour = (red, green);
     r1 = record case char of 'a': (i: integer); 'b': (c: char) end;
     r2 = record case boolean of false: (x: integer); true: (y: integer) end;
     r3 = record case k: small of 0: (p: integer); 1, 2, 3: (q: integer) end;
     r4 = record case integer of 1: (m: integer); 2: (n: integer) end;
     r5 = record name: string[5]; case colour of red: (l: integer); green: (g: real) end;
var a: r1; b: r2; c: r3; d: r4; e: r5;
begin
  a.i := 5; b.y := 6; c.k := 2; c.q := 7; d.n := 8;
  e.name := 'leaf'; e.g := 1.5;
  writeln(a.i, ' ', b.y, ' ', c.k, ' ', c.q, ' ', d.n, ' ', e.name, ' ', e.g:3:1)
end.
