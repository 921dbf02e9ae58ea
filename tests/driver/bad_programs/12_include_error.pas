program p;
var i: integer;
{$I part.inc}
begin
  show(2)
end.
