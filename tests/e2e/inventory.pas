program Inventory;
{$I items.inc}
const
  Categories : array[1..3] of string[8] = ('tools', 'parts', 'misc');
  Vowels : set of char = ['a', 'e', 'i', 'o', 'u'];
type
  Kind = (Tool, Part, Other);
  Entry = record
    Name : Word;
    Count : Integer;
    case K : Kind of
      Tool : (Weight : Real);
      Part : (Size : Integer; Code : Char);
      Other : ()
  end;
  Stock = array[1..MaxItems] of Entry;
var
  Items : Stock;
  Used : Integer;
  Letters : set of char;

procedure Report(Heading : Word);
var
  I, Total : Integer;

  function Mass(var E : Entry) : Real;
  begin
    with E do
      if K = Tool then Mass := Weight * Count
      else Mass := 0.0
  end;

  procedure Line(var E : Entry);
  var
    W : Real;

    procedure Mark;
    begin
      if E.Name[1] in Vowels then Write('*') else Write(' ')
    end;

  begin
    Mark;
    W := Mass(E);
    Total := Total + E.Count;
    WriteLn(E.Name : 12, E.Count : 5, W : 8 : 2)
  end;

begin
  WriteLn(Heading);
  Total := 0;
  for I := 1 to Used do Line(Items[I]);
  WriteLn('Total: ', Total)
end;

begin
  Used := 2;
  with Items[1] do
  begin
    Name := 'hammer'; Count := 3; K := Tool; Weight := 1.5
  end;
  with Items[2] do
  begin
    Name := 'anvil'; Count := 1; K := Part; Size := 10; Code := 'A'
  end;
  Letters := ['a'..'z'] - Vowels;
  if not ('h' in Letters) then Report(Categories[1])
  else Report(Concat('all ', Categories[3]))
end.
