{ s[i] with i = 0 at run time is the length byte: read it, set it, and the characters around it
  stay where they are }
var before, s, after: string[10]; i: integer; c: char;
begin
  before := 'left'; after := 'right';
  s := 'hello'; i := 0;
  c := s[i];
  writeln(ord(c));
  s[i] := chr(3);
  writeln(s, ' ', length(s));
  i := 2; s[i] := 'x'; writeln(s);
  for i := 0 to length(s) do write(ord(s[i]), ' ');
  writeln;
  writeln(before, ' ', after);
end.
