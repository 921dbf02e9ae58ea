program field_named_like_type;
{ Fields have a scope of their own: a field may be spelled like its type, also the tag field
  of a variant part; the tag field may be left out, with any ordinal tag type. }
type Color = (Cyan1, Pink1);
     Kind = (a1, b1);
     Rect = record
       color: Color;
       case kind: Kind of
         a1: (x: integer);
         b1: (y: integer)
     end;
     shape = (circle, square);
     fig = record
       name: string[8];
       case shape of
         circle: (r: integer);
         square: (side: integer)
     end;
     w = record
       case byte of
         0: (w: integer);
         1: (lo, hi: char)
     end;
var rc: Rect;
    f: fig;
    x: w;
begin
  rc.color := Pink1;
  rc.kind := b1;
  rc.y := 4;
  writeln(ord(rc.color), ' ', ord(rc.kind), ' ', rc.y);
  f.name := 'disc';
  f.r := 7;
  writeln(f.name, ' ', f.r, ' ', f.side);
  x.w := 16706;
  writeln(x.lo, x.hi)
end.
