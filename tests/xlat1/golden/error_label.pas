program bad;
label 1 x;
begin
end.
