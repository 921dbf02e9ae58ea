program p;
var i: integer;
begin
  i := 0;
  while i < 3
    i := i + 1;
  writeln(i)
end.
