program bad;
begin
  if x then
end.
