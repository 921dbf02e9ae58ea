program include_case;
{ Include names are matched without regard to case when the exact name is missing. }
{$I part.pas}
begin
  p
end.
