program f;
type r = record a : integer end;
var v : r;
begin
  v.b := 1
end.
