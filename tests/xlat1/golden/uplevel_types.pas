program up;
procedure outer;
var
  a : array[1..3] of integer;
  r : record x : integer end;
  k : integer;
  procedure inner;
  begin
    a[1] := k;
    r.x := a[1]
  end;
begin
  k := 2;
  inner
end;
begin
  outer
end.
