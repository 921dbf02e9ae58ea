program types_named_like_routines;
{ Types named like standard routines, after the first definition of a section. }
type a = integer;
     str = string[5];
     copy = integer;
     node = ^rec;
     rec = record n: copy end;
var x: str;
    c: copy;
    p: node;
begin
  new(p);
  p^.n := 4;
  x := 'abcdefg';
  c := 3;
  writeln(x, ' ', c, ' ', p^.n)
end.
