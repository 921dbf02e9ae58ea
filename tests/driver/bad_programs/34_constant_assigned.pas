program p;
const c = 5;
var i: integer;
begin
  c := 6;
  writeln(c)
end.
