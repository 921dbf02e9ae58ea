program dos;
{ written on DOS }
var i : integer;
begin
  i := 1
end.
 garbage after Ctrl-Z
