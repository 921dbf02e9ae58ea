{ The heap counts in 16-byte paragraphs: a block given back is used again, mark and release
  give back everything after the mark, and seg, ofs and ptr reach both the heap and the
  simulated memory of mem. }
type block = array[1..1600] of char;
var p, q, r, top: ^block; c: ^char; m0: integer;
    screen: char absolute $B800:2;
begin
  m0 := memavail;
  new(p); writeln(m0 - memavail);
  new(q); dispose(p); writeln(m0 - memavail, ' ', m0 - maxavail);
  new(r); writeln(r = p, ' ', m0 - memavail);
  mark(top); new(p); new(q); writeln(m0 - memavail);
  release(top); writeln(m0 - memavail);
  new(p); writeln(p = top);
  dispose(p); dispose(r); writeln(m0 - memavail, ' ', m0 - maxavail);
  getmem(p, 3200); writeln(p = r, ' ', m0 - memavail);
  freemem(p, 3200); writeln(m0 - memavail);
  r^[7] := 'x'; p := ptr(seg(r^), ofs(r^)); writeln(p^[7]);
  mem[$B800:0] := 65; mem[$B800:2] := 66;
  c := ptr($B800, 0); writeln(c^, screen, ' ', mem[c]);
end.
