program p;
begin
  { a comment
  writeln('x')
end.
