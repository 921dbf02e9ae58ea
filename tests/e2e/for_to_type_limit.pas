program for_to_type_limit;
{ for loops whose byte or char variable reaches the end of its type. }
var b: byte;
    c: integer;
    ch: char;
    top: byte;
begin
  c := 0;
  for b := 250 to 255 do c := c + 1;
  writeln(c, ' ', b);
  c := 0;
  for b := 3 downto 0 do c := c + 1;
  writeln(c, ' ', b);
  c := 0;
  for ch := #250 to #255 do c := c + 1;
  writeln(c);
  top := 255;
  c := 0;
  for b := 254 to top do c := c + 1;
  writeln(c);
  c := 0;
  for ch := 'a' to 'e' do c := c + ord(ch) - 96;
  writeln(c, ' ', ch)
end.
