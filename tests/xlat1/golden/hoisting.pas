program hoist;
var total : integer;
procedure outer(n : integer);
  procedure inner;
  const limit = 3;
  type small = 1..limit;
  var i : small;
  begin
    for i := 1 to limit do total := total + n
  end;
const limit = 4;
begin
  inner;
  total := total + limit
end;
begin
  total := 0;
  outer(2)
end.
