program TextStats;
{ Reads text from standard input and reports lines, words, letters, the
  most frequent letters and the longest word. }
const
  Title: string[20] = 'Text statistics';
  Letters: set of Char = ['A'..'Z', 'a'..'z'];
type
  Counts = array['a'..'z'] of Integer;
  Summary = record
    Lines, Words, Chars: Integer;
    Longest: string[40];
  end;
var
  Line: string[255];
  Freq: Counts;
  Sum: Summary;
  C: Char;
  I, Best: Integer;

procedure Scan(var S: Summary);
var
  P, Start: Integer;
  W: string[40];

  procedure CountLetter(Ch: Char);
  begin
    Ch := UpCase(Ch);
    Freq[Chr(Ord(Ch) + 32)] := Freq[Chr(Ord(Ch) + 32)] + 1
  end;

begin
  with S do
  begin
    Lines := Lines + 1;
    Chars := Chars + Length(Line);
    P := 1;
    while P <= Length(Line) do
    begin
      if Line[P] in Letters then
      begin
        Start := P;
        while (P <= Length(Line)) and (Line[P] in Letters) do
        begin
          CountLetter(Line[P]);
          P := P + 1
        end;
        Words := Words + 1;
        W := Copy(Line, Start, P - Start);
        if Length(W) > Length(Longest) then Longest := W
      end
      else
        P := P + 1
    end
  end
end;

begin
  for C := 'a' to 'z' do Freq[C] := 0;
  with Sum do
  begin
    Lines := 0; Words := 0; Chars := 0; Longest := ''
  end;
  while not Eof do
  begin
    ReadLn(Line);
    Scan(Sum)
  end;
  WriteLn(Title);
  WriteLn('lines: ', Sum.Lines:4, '  words: ', Sum.Words:4, '  characters: ', Sum.Chars:5);
  if Sum.Words > 0 then
    WriteLn('average word length: ', (Sum.Chars / Sum.Words):6:2);
  WriteLn('longest word: ', Sum.Longest, ' (', Length(Sum.Longest), ')');
  for I := 1 to 3 do
  begin
    Best := -1;
    for C := 'a' to 'z' do
      if (Best < 0) or (Freq[C] > Freq[Chr(Best)]) then Best := Ord(C);
    if Freq[Chr(Best)] > 0 then
      WriteLn(I:2, '. ', Chr(Best), ' ', Freq[Chr(Best)]:3);
    Freq[Chr(Best)] := -1
  end
end.
