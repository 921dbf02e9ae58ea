{ A nested routine is written before the routine around it: it takes the R switch in force at
  its heading, and the switch of the routine around it is restored after it. }
program range_switch_nested;
var a: array[1..3] of integer; i: integer;
procedure outer;
var j: integer;
  {$R+}
  procedure inner;
  begin a[i] := 1 end;
  {$R-}
begin
  j := 2; a[j] := 2; inner
end;
begin
  i := 1; outer; a[i] := 3
end.
