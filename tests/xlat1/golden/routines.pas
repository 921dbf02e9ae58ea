program routines;
var k : integer;
function twice(x : integer) : integer; forward;
procedure clrscr;
begin
  k := 0
end;
procedure show(var buf; n : integer);
begin
  writeln(n)
end;
procedure draw(x1, y1, x2, y2, c : integer); external 'graph.bin';
procedure asm(x : integer); external 'asm.bin';
function twice;
begin
  twice := 2 * x
end;
begin
  clrscr;
  k := twice(k);
  show(k, 1)
end.
