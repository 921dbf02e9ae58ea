program str_real_width;
{ str of a real with a width and no decimals lays it out as write does. }
var s: string[30];
begin
  str(2.5:10, s); writeln('[', s, ']');
  str(-2.5:12, s); writeln('[', s, ']');
  str(2.5:8:2, s); writeln('[', s, ']');
  str(42:5, s); writeln('[', s, ']')
end.
