program exit_in_functions;
{ exit leaves a function with the result assigned so far. }
var k: integer;
function find(n: integer): integer;
begin
  find := 42;
  if n > 0 then begin k := 1; exit end;
  find := 7
end;
function half(n: integer): real;
begin
  half := 1.5;
  if n > 0 then exit;
  half := 2.5
end;
function answer(n: integer): string;
begin
  answer := 'yes';
  if n > 0 then exit;
  answer := 'no'
end;
procedure p;
begin
  writeln('p');
  exit;
  writeln('never')
end;
begin
  writeln(find(1), ' ', find(0));
  writeln(k);
  writeln(half(1):4:1, half(0):4:1);
  writeln(answer(1), ' ', answer(0));
  p;
  exit;
  writeln('never')
end.
