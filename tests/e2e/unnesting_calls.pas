program unnesting_calls;
{ Nested routines that call the routine around them, FORWARD declarations inside a routine,
  and a recursive call written before the body uses an outer variable. }
var total: integer;
procedure outer(n: integer);
  procedure inner;
  begin
    outer(n - 1)
  end;
begin
  write(n);
  if n > 0 then inner
end;
procedure counter;
var n: integer;
  procedure b(k: integer); forward;
  procedure a;
  begin
    b(2)
  end;
  procedure b;
  begin
    n := n + k
  end;
begin
  n := 0;
  a;
  writeln(' ', n)
end;
procedure deep;
var depth, sum: integer;
  procedure walk(k: integer);
  begin
    if k > 0 then walk(k - 1);
    sum := sum + k * depth
  end;
begin
  depth := 3;
  sum := 0;
  walk(4);
  writeln(sum)
end;
begin
  outer(2);
  counter;
  deep
end.
