var i: integer; b: byte;
begin
  i := 1000; b := 200;
  writeln(swap(i), ' ', swap(-2), ' ', swap(b), ' ', swap(300), ' ', hi(-2), ' ', lo(-2))
end.
