program Ledger;
{ A small account ledger: postings kept in a typed file and corrected in place, a
  journal text file extended with Append, a backup made with BlockRead and BlockWrite,
  and a missing file detected through IOResult. }
type
  Posting = record
    Day: Integer;
    Amount: Real;
    Memo: string[12];
  end;
const
  Opening: Real = 250.0;
  Names: array[1..3] of string[8] = ('rent', 'food', 'salary');
  Amounts: array[1..3] of Real = (-120.5, -43.25, 980.0);
  Days: array[1..3] of Integer = (1, 3, 15);
var
  Book: file of Posting;
  Journal: Text;
  Raw, Copy: file;
  Letters: file of Char;
  C: Char;
  Sum: Real;
  P: Posting;
  I, Blocks, Done: Integer;
  Balance: Real;
  Buffer: array[1..128] of Byte;
  Line: string[40];

procedure Show(var P: Posting);
begin
  WriteLn(P.Day:3, ' ', P.Memo, ' ':12 - Length(P.Memo), P.Amount:9:2)
end;

begin
  Assign(Book, 'ledger.dat');
  Rewrite(Book);
  for I := 1 to 3 do
  begin
    P.Day := Days[I]; P.Amount := Amounts[I]; P.Memo := Names[I];
    Write(Book, P)
  end;
  WriteLn('postings: ', FileSize(Book), ', at ', FilePos(Book));

  { The food bill was wrong: correct the second posting in place. }
  Seek(Book, 1);
  Read(Book, P);
  P.Amount := -53.25;
  Seek(Book, 1);
  Write(Book, P);

  { Drop everything after the first two postings. }
  Seek(Book, 2);
  Truncate(Book);
  WriteLn('after truncate: ', FileSize(Book));
  Close(Book);

  Reset(Book);
  Balance := Opening;
  while not Eof(Book) do
  begin
    Read(Book, P);
    Show(P);
    Balance := Balance + P.Amount
  end;
  Close(Book);
  WriteLn('balance ', Balance:0:2);

  Assign(Journal, 'journal.txt');
  Rewrite(Journal);
  WriteLn(Journal, 'opened with ', Opening:6:1);
  Close(Journal);
  Append(Journal);
  WriteLn(Journal, 'closed with ', Balance:6:1);
  Close(Journal);
  Reset(Journal);
  while not Eof(Journal) do
  begin
    ReadLn(Journal, Line);
    WriteLn('journal: ', Line)
  end;
  Close(Journal);

  { A check file of 640 letters, copied in 128-byte blocks and summed again. }
  Assign(Letters, 'check.dat');
  Rewrite(Letters);
  for I := 0 to 639 do
  begin
    C := Chr(Ord('A') + (I * 7) mod 26);
    Write(Letters, C)
  end;
  Close(Letters);
  Assign(Raw, 'check.dat');
  Reset(Raw);
  Assign(Copy, 'check.tmp');
  Rewrite(Copy);
  Blocks := 0;
  while not Eof(Raw) do
  begin
    BlockRead(Raw, Buffer, 1, Done);
    BlockWrite(Copy, Buffer, Done);
    Blocks := Blocks + Done
  end;
  Close(Raw);
  Close(Copy);
  WriteLn('copied ', Blocks, ' blocks');
  Erase(Raw);
  Rename(Copy, 'check.bak');
  Assign(Letters, 'check.bak');
  Reset(Letters);
  Sum := 0;
  while not Eof(Letters) do
  begin
    Read(Letters, C);
    Sum := Sum + Ord(C)
  end;
  WriteLn('backup holds ', FileSize(Letters), ' letters, sum ', Sum:0:0);
  Close(Letters);
  Erase(Letters);
  Erase(Book);
  Erase(Journal);

  {$I-}
  Reset(Letters);
  {$I+}
  if IOResult <> 0 then WriteLn('no backup left')
end.
