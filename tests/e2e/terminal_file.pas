program terminal_file;
{ Trm, the terminal, is written like Con: to standard output. }
var n: integer;
begin
  n := 42;
  write(trm, 'trm ', n:4);
  writeln(trm, ' ', n * 2);
  writeln(con, 'con');
  writeln(trm)
end.
