program p;
var count: integer;
begin
  count := 0;
  cuont := count + 1;
  writeln(count)
end.
