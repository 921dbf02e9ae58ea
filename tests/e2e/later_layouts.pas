program later_layouts;
{ A program written for a later Turbo version (here: string without a length) keeps that
  version's layouts of reals: a default field of 17, a place for the sign of a positive number
  with a width, halves rounded up, 15 significant digits. }
var s: string; r: real; i: integer;
begin
  writeln(1.5, ' ', -1.5);
  writeln('[', 1.5:12, '][', 1234.5678:10, '][', -2.5:12, ']');
  for i := 0 to 20 do begin r := i + 0.5; write(r:0:0, ' ') end;
  writeln;
  writeln(76.25:0:1, ' ', 10.25:0:1, ' ', -0.001:0:2, ' ', (2.0 / 3.0):0:15);
  str(2.5:10, s); writeln('[', s, ']');
  str(1.5:0:25, s); writeln('[', s, ']')
end.
