program Averages;
{ Reads groups of scores, each ended by 0, and prints each group's average; a line holding
  only 0 is an empty group, which the program does not expect. }
var
  Score, Total, Count, Group, Average: Integer;
begin
  Group := 0;
  while not Eof do
  begin
    Group := Group + 1;
    Total := 0; Count := 0;
    Read(Score);
    while Score <> 0 do
    begin
      Total := Total + Score;
      Count := Count + 1;
      Read(Score)
    end;
    ReadLn;
    Average := Total div Count;
    WriteLn('group ', Group, ': ', Count, ' scores, average ', Average)
  end
end.
