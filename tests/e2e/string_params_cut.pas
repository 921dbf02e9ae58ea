program string_params_cut;
{ Writes into string parameters, VAR and value, are cut to the parameter's declared length. }
type str5 = string[5];
var r: record a: str5; b: str5 end;
procedure setit(var s: str5);
begin
  s := 'abcdefghij'
end;
procedure grow(s: str5);
begin
  s := s + 'XYZ';
  writeln(s, length(s))
end;
procedure rd(var s: str5);
begin
  readln(s)
end;
procedure st(var s: str5);
begin
  str(123456789.0:15:1, s)
end;
procedure ins(var s: str5);
begin
  insert('XYZW', s, 2)
end;
begin
  r.b := 'keep';
  setit(r.a);
  writeln('[', r.a, '][', r.b, ']');
  grow('abc');
  rd(r.a);
  writeln('[', r.a, '][', r.b, ']');
  st(r.a);
  writeln('[', r.a, '][', r.b, ']');
  r.a := 'ab';
  ins(r.a);
  writeln('[', r.a, '][', r.b, ']')
end.
