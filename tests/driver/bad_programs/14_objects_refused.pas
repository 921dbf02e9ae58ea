program p;
type shape = object
  x: integer;
end;
begin
  writeln('x')
end.
