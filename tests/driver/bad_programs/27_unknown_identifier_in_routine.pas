program p;
procedure report(n: integer);
begin
  writeln(n);
  writeln(m)
end;
begin
  report(1)
end.
