program p;
var i: integer;
begin
  i^ := 6;
  writeln(i)
end.
