program bad;
const 5 = 1;
begin
end.
