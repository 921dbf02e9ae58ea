program p;
var i: integer;
begin
  i := 1;
  if i > 0
    writeln('yes')
end.
