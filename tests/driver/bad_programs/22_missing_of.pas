program p;
var i: integer;
begin
  i := 2;
  case i
    1: writeln('one');
    2: writeln('two')
  end
end.
