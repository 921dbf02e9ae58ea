program p;
type action = procedure(n: integer);
begin
  writeln('x')
end.
