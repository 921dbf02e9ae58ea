program with_innermost;
type point = record x, y: integer end;
     shape = record x: integer; pt: point end;
var s: shape; a, b: point; r: real; i: integer;
begin
  with s do
  begin
    x := 1;
    with pt do begin x := 2; y := 3 end
  end;
  a.x := 10; b.x := 20;
  with a, b do x := x + 1;
  writeln(s.x, ' ', s.pt.x, ' ', s.pt.y, ' ', a.x, ' ', b.x);
  i := 17;
  r := i mod 5 / 4;
  writeln(r:5:2)
end.
