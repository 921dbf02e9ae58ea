program p;
var b: byte;
    code: integer;
begin
  val('42', b, code);
  writeln(b)
end.
