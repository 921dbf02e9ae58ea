program ReadStrings;
{ Reading into strings stops at their declared length, as Turbo Pascal does. }
var
  S: string[5];
  T: string[20];
  N: Integer;
begin
  ReadLn(S);
  ReadLn(N, T);
  WriteLn('[', S, '] ', N, ' [', T, ']');
  ReadLn(T);
  WriteLn('[', T, ']')
end.
