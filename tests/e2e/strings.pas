program Strings;
{ String handling: assignments cut to the declared length, value parameters,
  copy, insert, delete, pos, str and val. }
type
  Short = string[5];
  Long = string[40];
var
  S: Short;
  L: Long;
  N, Code: Integer;
  R: Real;

procedure Shout(Text: Long);
begin
  Text := Text + '!!! ' + Text + ' ' + Text;
  WriteLn(Text)
end;

function Twice(T: Short): Long;
begin
  Twice := T + T
end;

begin
  S := 'abcdefghij';
  WriteLn(S, ' ', Length(S));
  L := 'The quick brown fox';
  Insert('very ', L, 5);
  WriteLn(L);
  Delete(L, 1, 4);
  WriteLn(L, ' at ', Pos('brown', L));
  S := Copy(L, 6, 100);
  WriteLn(S);
  Insert('123456', S, 2);
  WriteLn(S);
  Shout('hey');
  WriteLn(Twice('ab'));
  Str(1234:6, S);
  WriteLn('[', S, ']');
  Str(3.14159:8:3, L);
  WriteLn('[', L, ']');
  Val('2024', N, Code);
  WriteLn(N, ' ', Code);
  Val('12x', N, Code);
  WriteLn(Code);
  Val('2.5', R, Code);
  WriteLn(R:5:2, ' ', Code)
end.
