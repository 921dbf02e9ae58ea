program RoutineTexts;
{ Routines of different lengths one after the other at the same nesting level: each must
  reach the output whole, and nothing of a longer one before it. }
var
  total: integer;

procedure LongOne(first, second: integer);
var
  a, b, c: integer;

  procedure InnerLong;
  begin
    a := first + second;
    b := a * 2;
    c := b - a;
    total := total + a + b + c;
    writeln('inner long: ', a, ' ', b, ' ', c)
  end;

begin
  InnerLong;
  writeln('long one done with a lot of text after it ', total)
end;

procedure Short;
begin
  total := 0
end;

function Middle(x: integer): integer;
var
  y: integer;

  procedure Hi;
  begin
    y := x
  end;

begin
  Hi;
  Middle := y
end;

procedure P;
begin
end;

begin
  LongOne(1, 2);
  Short;
  total := Middle(5);
  P;
  writeln(total)
end.
