program p;
var i: integer;
begin
  i := 1;
  if i = 1 then
    i := 2;
