program toomany;
procedure show(n: integer);
begin
  writeln(n)
end;
begin
  show(1, 2)
end.
