{ The items of a write before one that stops the program are written first, and wherex sees
  them: a division by a zero variable in the last item }
var i, j: integer;
begin
  i := 5; j := 0;
  writeln('x', wherex, ' ', i mod 3, ' ', i div j);
  writeln('not reached');
end.
