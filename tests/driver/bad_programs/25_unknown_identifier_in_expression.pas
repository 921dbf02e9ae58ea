program p;
var total, count: integer;
begin
  count := 2;
  total := count * cuont + 1;
  writeln(total)
end.
