program Hello(Output);
{ Greets the world: a nested procedure, a WITH statement and a string. }
type
  Greeting = record
    Text: string[20];
    Times: Integer;
  end;
var
  G: Greeting;

procedure Show(var What: Greeting);
var
  I: Integer;

  procedure Line(N: Integer);
  begin
    WriteLn(N:2, ' ', What.Text)
  end;

begin
  for I := 1 to What.Times do Line(I)
end;

begin
  with G do
  begin
    Text := 'Hello, world';
    Times := 3
  end;
  Show(G)
end.
