program Catalogue;
{ Keeps a small catalogue of items in a linked list, stores it in a typed file
  and a text file, reads both back and sorts the prices recursively. }
type
  Kind = (Book, Disc, Tool);
  Name = string[16];
  ItemPtr = ^Item;
  Item = record
    Title: Name;
    Price: Real;
    Next: ItemPtr;
    case K: Kind of
      Book: (Pages: Integer);
      Disc: (Minutes: Integer);
      Tool: (Weight: Real)
  end;
  Stored = record
    Title: Name;
    Price: Real;
  end;
var
  Head, P: ItemPtr;
  F: file of Stored;
  T: Text;
  S: Stored;
  Prices: array[1..10] of Real;
  N, I: Integer;
  Line: string[80];

procedure Add(ATitle: Name; APrice: Real; AKind: Kind; Amount: Integer);
var
  Q: ItemPtr;
begin
  New(Q);
  with Q^ do
  begin
    Title := ATitle; Price := APrice; K := AKind;
    case AKind of
      Book: Pages := Amount;
      Disc: Minutes := Amount;
      Tool: Weight := Amount / 10
    end;
    Next := Head
  end;
  Head := Q
end;

procedure Sort(Lo, Hi: Integer);
var
  I, J: Integer;
  Pivot, Tmp: Real;
begin
  I := Lo; J := Hi;
  Pivot := Prices[(Lo + Hi) div 2];
  repeat
    while Prices[I] < Pivot do I := I + 1;
    while Prices[J] > Pivot do J := J - 1;
    if I <= J then
    begin
      Tmp := Prices[I]; Prices[I] := Prices[J]; Prices[J] := Tmp;
      I := I + 1; J := J - 1
    end
  until I > J;
  if Lo < J then Sort(Lo, J);
  if I < Hi then Sort(I, Hi)
end;

label 99;
begin
  Head := nil;
  Add('Pascal Primer', 24.5, Book, 320);
  Add('Blue Notes', 12.99, Disc, 47);
  Add('Hammer', 8.75, Tool, 15);
  Add('Compilers', 61.0, Book, 796);

  Assign(F, 'items.dat');
  Rewrite(F);
  P := Head;
  while P <> nil do
  begin
    S.Title := P^.Title; S.Price := P^.Price;
    Write(F, S);
    case P^.K of
      Book: WriteLn(P^.Title, ': ', P^.Pages, ' pages');
      Disc: WriteLn(P^.Title, ': ', P^.Minutes, ' minutes');
      Tool: WriteLn(P^.Title, ': ', P^.Weight:4:1, ' kg')
    end;
    P := P^.Next
  end;
  Close(F);

  Reset(F);
  N := 0;
  while not Eof(F) do
  begin
    Read(F, S);
    N := N + 1;
    Prices[N] := S.Price
  end;
  WriteLn(N, ' items, ', FileSize(F), ' stored');
  Close(F);
  Erase(F);
  Sort(1, N);
  for I := 1 to N do Write(Prices[I]:8:2);
  WriteLn;

  Assign(T, 'items.txt');
  Rewrite(T);
  for I := N downto 1 do WriteLn(T, 'price ', I, ' = ', Prices[I]:0:2);
  Close(T);
  Reset(T);
  while not Eof(T) do
  begin
    ReadLn(T, Line);
    if Pos('= 8', Line) > 0 then goto 99;
    WriteLn('read: ', Line)
  end;
99:
  Close(T);
  Erase(T);
  while Head <> nil do
  begin
    P := Head^.Next;
    Dispose(Head);
    Head := P
  end;
  WriteLn('done')
end.
