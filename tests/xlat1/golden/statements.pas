program stmts;
type
  inner = record v : integer end;
  outer = record v : integer; i : inner end;
var
  o : outer;
  a : array[1..5] of outer;
  m : array[1..5, 1..5] of integer;
  c : char;
  x, k, s, i : integer;
function g(p, q : integer) : integer;
begin
  g := p + q
end;
begin
  begin end;
  begin x := 1; end;
  begin x := 1 end;
  case c of 'a','b': x := 1; 'c'..'e': x := 2 else x := 3 end;
  repeat i := i + 1 until i > 9;
  for i := 10 downto 1 do s := s + i;
  with o do with i do v := 0;
  with a[k] do v := 0;
  m[g(x, k), 2] := m[1, 2] * 2 div (3 - 1);
  x := mem[$40:$17] + memw[0:2];
  port[$60] := 1;
  if not (x in [1, 2..4]) then x := -x
end.
