program p;
procedure q(const s: string);
begin
  s := s + s
end;
begin
  q('a')
end.
