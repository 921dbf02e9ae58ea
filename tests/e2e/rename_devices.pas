program rename_devices;
{ rename never replaces a file; device names in any case. }
var f, g: text;
    s: string[20];
begin
  assign(f, 'a.txt'); rewrite(f); writeln(f, 'from a'); close(f);
  assign(g, 'b.txt'); rewrite(g); writeln(g, 'from b'); close(g);
  {$I-} rename(f, 'b.txt'); {$I+}
  writeln(ioresult <> 0);
  reset(g); readln(g, s); close(g); writeln(s);
  rename(f, 'c.txt'); reset(f); readln(f, s); close(f); writeln(s);
  assign(f, 'Con:'); rewrite(f); writeln(f, 'to the console'); close(f);
  assign(f, 'trm:'); rewrite(f); writeln(f, 'to the terminal'); close(f)
end.
