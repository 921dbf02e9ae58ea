program t;
var i : integer;
begin
  while i < 3 i := i + 1
end.
