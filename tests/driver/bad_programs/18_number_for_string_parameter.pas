program p;
procedure show(s: string);
begin
  writeln(s)
end;
begin
  show(3)
end.
