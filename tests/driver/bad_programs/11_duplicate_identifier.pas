program p;
var i: integer;
    i: real;
begin
  writeln('x')
end.
