program bad;
var
  5x : integer;
begin
end.
