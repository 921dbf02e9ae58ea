program untyped_records;
{ Untyped files count 128-byte records in seek, filepos and filesize. }
var f: file;
    buf: array[1..256] of byte;
    n, i: integer;
begin
  for i := 1 to 256 do buf[i] := i mod 200;
  assign(f, 'b.dat');
  rewrite(f);
  blockwrite(f, buf, 2);
  close(f);
  reset(f);
  writeln(filesize(f));
  seek(f, 1);
  blockread(f, buf, 1, n);
  writeln(filepos(f), ' ', n, ' ', buf[1]);
  close(f)
end.
