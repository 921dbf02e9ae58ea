program p;
var i: integer;
begin
  i := 1 ? 2;
  writeln(i)
end.
