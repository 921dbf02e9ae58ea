program text_files_end;
{ Ctrl-Z ends a text; append writes over it, and append needs a file that exists. }
var f: text;
    s: string[20];
begin
  assign(f, 'nofile.txt');
  {$I-} append(f); {$I+}
  writeln(ioresult);
  assign(f, 'z.txt');
  rewrite(f);
  write(f, 'one'#13#10'two'#13#10#26);
  close(f);
  reset(f);
  while not eof(f) do begin readln(f, s); writeln('[', s, ']') end;
  close(f);
  append(f);
  writeln(f, 'three');
  close(f);
  reset(f);
  while not eof(f) do begin readln(f, s); writeln('[', s, ']') end;
  close(f);
  assign(f, 'nofile.txt');
  {$I-} reset(f); {$I+}
  writeln(ioresult)
end.
