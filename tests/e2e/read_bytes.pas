program read_bytes;
{ A number read into a byte changes that byte only. }
var a: array[1..4] of byte;
    r: record b: byte; k: integer end;
    i: integer;
begin
  for i := 1 to 4 do a[i] := 9;
  read(a[2]);
  for i := 1 to 4 do write(a[i], ' ');
  writeln;
  r.k := 77;
  readln(r.b);
  writeln(r.b, ' ', r.k)
end.
