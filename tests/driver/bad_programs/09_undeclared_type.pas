program p;
var c: colour;
begin
  writeln('x')
end.
