program p;
var i: integer;
    s: string[10];
begin
  s := 'abc';
  i := 1;
  i := s + 1;
  writeln(i)
end.
