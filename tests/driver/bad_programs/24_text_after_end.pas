program p;
begin
  writeln('x')
end.
some notes after the program
