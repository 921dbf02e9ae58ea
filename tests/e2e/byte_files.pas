program byte_files;
{ A file of byte or of char is a binary file of one-byte elements: every value is written as
  one byte (line ends and Ctrl-Z included) and read back as it was; only text is text. }
var f: file of byte; g: file of char; b: byte; c: char; i: integer;
begin
  assign(f, 'r5.bin'); rewrite(f);
  b := 72; write(f, b); b := 105; write(f, b);
  close(f);
  assign(g, 'r5.bin'); reset(g);
  while not eof(g) do begin read(g, c); write(c) end;
  writeln;
  close(g);
  rewrite(f);
  for i := 0 to 5 do begin
    case i of 0: b := 0; 1: b := 10; 2: b := 13; 3: b := 26; 4: b := 200; 5: b := 255 end;
    write(f, b)
  end;
  close(f);
  reset(f);
  writeln('size ', filesize(f));
  while not eof(f) do begin read(f, b); write(b, ' ') end;
  writeln;
  seek(f, 3); read(f, b); writeln('at 3: ', b, ' pos ', filepos(f));
  close(f);
  assign(g, 'chars.bin'); rewrite(g);
  c := 'A'; write(g, c); c := #10; write(g, c); c := #26; write(g, c); c := 'z'; write(g, c);
  close(g);
  assign(f, 'chars.bin'); reset(f);
  write('chars:');
  while not eof(f) do begin read(f, b); write(' ', b) end;
  writeln(' (', filesize(f), ' bytes)');
  close(f)
end.
