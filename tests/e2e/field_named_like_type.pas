program field_named_like_type;
{ Fields have a scope of their own: a field may be spelled like its type; the tag field of a
  variant part may be left out, with any ordinal tag type. }
type Color = (Cyan1, Pink1);
     Rect = record
       color: Color;
       size: integer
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
  rc.size := 4;
  writeln(ord(rc.color), ' ', rc.size);
  f.name := 'disc';
  f.r := 7;
  writeln(f.name, ' ', f.r, ' ', f.side);
  x.w := 16706;
  writeln(x.lo, x.hi)
end.
