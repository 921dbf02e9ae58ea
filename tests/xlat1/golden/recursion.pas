program rec;
procedure a(n : integer);
var x : integer;
  procedure b(depth : integer);
  begin
    if depth > 0 then b(depth - 1);
    x := x + n
  end;
begin
  x := 0;
  b(3)
end;
begin
  a(1)
end.
