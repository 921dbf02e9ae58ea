program absolute_record;
{ Records, variant records, enumerations and pointers written in place on absolute
  variables: the fields share the storage of the variable they overlay (little-endian). }
var
  w: integer;
  r: record lo, hi: byte end absolute w;
  v: record case boolean of
       true: (i: integer);
       false: (b0, b1: byte)
     end absolute w;
  e: (e0, e1, e2) absolute w;

procedure local;
var
  x: integer;
  q: record lo, hi: byte end absolute x;
begin
  x := 513;
  writeln(q.lo, ' ', q.hi);
  q.hi := 0;
  writeln(x)
end;

begin
  w := 258;
  writeln(r.lo, ' ', r.hi, ' ', v.b0, ' ', v.b1);
  r.lo := 7;
  writeln(w, ' ', v.i);
  v.b1 := 0;
  writeln(w);
  w := 2;
  if e = e2 then writeln('e2');
  local
end.
