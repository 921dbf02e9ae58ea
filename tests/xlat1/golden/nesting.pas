program nesting;
var total : integer;

procedure a(n : integer);
var x, y : integer;

  procedure helper;
  begin
    x := x + 1
  end;

  procedure b;
  var z : integer;

    procedure c;
    begin
      z := x + n;
      x := x + y;
      helper
    end;

  begin
    z := 0;
    c;
    c
  end;

begin
  x := 0; y := 1;
  b;
  helper
end;

procedure d;
  procedure helper;
  begin
    total := total + 1
  end;
begin
  helper
end;

begin
  a(2);
  d
end.
