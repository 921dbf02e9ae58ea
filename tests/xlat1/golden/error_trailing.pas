program after;
begin
end.
extra
