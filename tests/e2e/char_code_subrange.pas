{ A subrange whose bounds are written as character codes }
type Capitals = #65..#70; Controls = #1..#26;
var c: Capitals; k: Controls;
begin
  c := 'B'; writeln(c, ' ', ord(c));
  for c := #65 to #67 do write(c);
  writeln;
  k := ^M; writeln(ord(k));
end.
