program p;
begin
  writeln('x');
end
