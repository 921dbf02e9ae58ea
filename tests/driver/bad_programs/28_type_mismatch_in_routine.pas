program p;
var name: string[20];

procedure greet(times: integer);
var k: integer;
begin
  for k := 1 to times do
    writeln(name);
  k := name
end;

begin
  name := 'world';
  greet(2)
end.
