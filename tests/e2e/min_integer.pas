program min_integer;
{ -32768 and hexadecimal constants above $7FFF with a sign: 16-bit values. }
const low = -32768;
      minus_ones = -$FFFF;
var i: integer;
begin
  i := -32768 + 1;
  writeln(i);
  i := -$8000 + 1;
  writeln(i);
  i := low + 2;
  writeln(i, ' ', minus_ones);
  i := 2 * (-32768 + 32767);
  writeln(i)
end.
