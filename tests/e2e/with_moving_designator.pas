program with_moving_designator;
{ A WITH finds its record once: changing the index or the pointer in the body does not move it. }
type rec = record id, x: integer; nm: string[5] end;
     pnode = ^node; node = record v: integer; next: pnode end;
var a: array[1..3] of rec; k: integer; p, q: pnode;
    an: array['a'..'c'] of record u, v: integer end; c: char;
procedure fill;
var i: integer;
begin
  for i := 1 to 3 do a[i].id := i;
  i := 1;
  with a[i] do begin i := 3; id := id + 10; x := i end
end;
begin
  fill;
  k := 2;
  with a[k] do begin k := 1; id := id * 100; nm := 'ab' end;
  writeln(a[1].id, ' ', a[2].id, ' ', a[3].id, ' ', a[1].x, ' ', a[2].nm);
  new(p); new(q); p^.v := 1; q^.v := 2; p^.next := q; q^.next := nil;
  with p^ do begin p := next; v := v + 40 end;
  writeln(p^.v, ' ', q^.v);
  if k = 1 then with a[k] do x := 5 else with a[3] do x := 6;
  writeln(a[1].x);
  for c := 'a' to 'c' do begin an[c].u := 0; an[c].v := 0 end;
  c := 'a';
  with an[c] do begin c := succ(c); u := 7; v := ord(c) end;
  writeln(an['a'].u, ' ', an['a'].v, ' ', an['b'].u)
end.
