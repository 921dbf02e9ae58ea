program ext;
uses Crt, dos, printer, turbo3;
type name = string;
var s: string;
function f(t: string): string; forward;
procedure p(a: integer; var b: name); forward;
function f(t: string): string;
begin
  f := t
end;
procedure p(a: integer; var b: name);
begin
  b := f(b)
end;
begin
  p(1, s)
end.
