program p;
begin
  writline('x')
end.
