program p;
type point = record x, y: integer end;
var p: point;
begin
  p.x := 1;
  p.z := 2;
  writeln(p.x)
end.
