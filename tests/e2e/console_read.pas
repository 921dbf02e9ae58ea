{ Con and Trm are read from standard input as well as written to standard output }
var s: string[20]; i, j: integer;
begin
  readln(con, s); read(trm, i); readln(j);
  writeln(con, '[', s, '] ', i, ' ', j, ' ', eof(con));
end.
