program p;
procedure show(a, b: integer);
begin
  writeln(a + b)
end;
begin
  show(1)
end.
