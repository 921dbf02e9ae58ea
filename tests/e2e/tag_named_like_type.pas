program tag_named_like_type;
{ The tag field of a variant part spelled like its tag type. }
type Kind = (a1, b1);
     Item = record
       case kind: Kind of
         a1: (x: integer);
         b1: (y: real)
     end;
var it: Item;
begin
  it.kind := b1;
  it.y := 2.5;
  writeln(ord(it.kind), ' ', it.y:4:1)
end.
