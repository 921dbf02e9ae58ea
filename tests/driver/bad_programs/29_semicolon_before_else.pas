program p;
var i: integer;
begin
  i := 1;
  if i > 0 then
    writeln('a');
  else
    writeln('b')
end.
