program include_in_routine;
{ Include files in a routine's CONST and TYPE sections, one that ends the section and begins
  the VAR section, and one in a routine's body that calls a nested routine. }
procedure show;
const {$I consts.inc}
type {$I types.inc}
var k: small;
begin
  for k := step to limit do write(k);
  writeln
end;
procedure mixed;
const {$I mixed.inc}
    n: integer;
begin
  n := 0;
  for k := 1 to top do n := n + k;
  writeln(n)
end;
procedure outer;
var n: integer;
  procedure inner;
  begin
    n := n + 1
  end;
begin
  n := 1;
  {$I body.inc}
end;
begin
  show;
  mixed;
  outer
end.
