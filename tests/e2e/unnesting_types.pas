program unnesting_types;
{ Variables of an enclosing routine whose types are written in place (array, record,
  enumeration), and a FORWARD routine without parameters whose body uses such variables. }
procedure outer;
var a: array[1..3] of integer;
    c: (red, green, blue);
    r: record x, y: integer end;
    n: integer;
  procedure b; forward;
  procedure a1;
  begin
    b
  end;
  procedure b;
  begin
    n := n + 1;
    r.y := n * 10
  end;
  procedure inner;
  begin
    a[2] := 5;
    c := green;
    r.x := a[2] + ord(c)
  end;
begin
  n := 0;
  a[1] := 1; a[3] := 3;
  inner;
  a1;
  a1;
  writeln(a[1], ' ', a[2], ' ', a[3], ' ', ord(c), ' ', r.x, ' ', r.y, ' ', n)
end;
begin
  outer
end.
