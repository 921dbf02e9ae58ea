program p;
var i: integer;
procedure q(a, b: integer);
begin end;
begin
  q(1);
  if i = 1 then
    i := 2;
