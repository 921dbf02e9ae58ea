var i, m: integer;
begin
  i := 1000; m := -2;
  writeln(swap(i), ' ', swap(m), ' ', hi(m), ' ', lo(m))
end.
