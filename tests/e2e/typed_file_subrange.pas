{ A file of a subrange: each element one byte, read back into a variable of the subrange without touching its neighbours }
type small = 0..200;
var h: file of small; x, y: small; z: integer;
begin
  z := 7; assign(h, 'fs.dat'); rewrite(h); x := 150; write(h, x); x := 3; write(h, x); close(h);
  reset(h); read(h, y); writeln(y, ' ', filesize(h), ' ', z); read(h, y); writeln(y); close(h);
end.
