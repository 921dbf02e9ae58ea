program inc;
{$I util}
begin
  shared := 1
end.
