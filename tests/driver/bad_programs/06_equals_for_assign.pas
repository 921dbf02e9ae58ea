program p;
var i: integer;
begin
  i = 1;
  writeln(i)
end.
