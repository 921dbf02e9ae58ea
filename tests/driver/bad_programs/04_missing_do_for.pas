program p;
var i: integer;
begin
  for i := 1 to 3
    writeln(i)
end.
