{ val stores into a byte variable, and a byte code, without touching the variables beside them }
var guard1, b, guard2, code8: byte; code: integer; r: real;
begin
  guard1 := 7; guard2 := 9; b := 1;
  val('200', b, code);
  writeln(b, ' ', code, ' ', guard1, ' ', guard2);
  val('45', b, code8);
  writeln(b, ' ', code8, ' ', guard1, ' ', guard2);
  val('2.5', r, code8);
  writeln(r:0:1, ' ', code8, ' ', guard2);
end.
