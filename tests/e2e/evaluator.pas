program Evaluator;
{ Evaluates integer expressions read from standard input, one per line:
  + - * div mod, parentheses and unary minus, by recursive descent. }
type
  Line = string[80];
var
  Text: Line;
  Count: Integer;
  S: Line;
  Pos: Integer;
  Error: Boolean;

procedure Evaluate(Source: Line);

  function Peek: Char;
  begin
    while (Pos <= Length(S)) and (S[Pos] = ' ') do Pos := Pos + 1;
    if Pos <= Length(S) then Peek := S[Pos] else Peek := #0
  end;

  function Expression: Integer; forward;

  function Factor: Integer;
  var
    V: Integer;
  begin
    V := 0;
    case Peek of
      '0'..'9':
        while (Pos <= Length(S)) and (S[Pos] in ['0'..'9']) do
        begin
          V := V * 10 + Ord(S[Pos]) - Ord('0');
          Pos := Pos + 1
        end;
      '(':
        begin
          Pos := Pos + 1;
          V := Expression;
          if Peek = ')' then Pos := Pos + 1 else Error := True
        end;
      '-':
        begin
          Pos := Pos + 1;
          V := -Factor
        end
    else
      Error := True
    end;
    Factor := V
  end;

  function Term: Integer;
  var
    V: Integer;
    Op: Char;
  begin
    V := Factor;
    while Peek in ['*', 'd', 'm'] do
    begin
      Op := Peek;
      if Op = '*' then begin Pos := Pos + 1; V := V * Factor end
      else if Op = 'd' then begin Pos := Pos + 3; V := V div Factor end
      else begin Pos := Pos + 3; V := V mod Factor end
    end;
    Term := V
  end;

  function Expression;
  var
    V: Integer;
  begin
    V := Term;
    while Peek in ['+', '-'] do
      if Peek = '+' then begin Pos := Pos + 1; V := V + Term end
      else begin Pos := Pos + 1; V := V - Term end;
    Expression := V
  end;

var
  Value: Integer;
begin
  S := Source;
  Pos := 1;
  Error := False;
  Value := Expression;
  if Peek <> #0 then Error := True;
  if Error then WriteLn(S, ' : error')
  else WriteLn(S, ' = ', Value)
end;

begin
  Count := 0;
  while not Eof do
  begin
    ReadLn(Text);
    if Length(Text) > 0 then
    begin
      Count := Count + 1;
      Evaluate(Text)
    end
  end;
  WriteLn(Count, ' expressions')
end.
