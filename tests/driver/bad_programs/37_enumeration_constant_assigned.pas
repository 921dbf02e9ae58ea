program p;
type colour = (red, green);
const t: integer = 3;
begin
  t := 4;
  writeln(t);
  red := green
end.
