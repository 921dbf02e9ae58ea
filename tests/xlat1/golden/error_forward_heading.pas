program ef;
procedure p(a: integer; var b: integer); forward;
procedure p(a: integer; b: integer);
begin
end;
begin
end.
