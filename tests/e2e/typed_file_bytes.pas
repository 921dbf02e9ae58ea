{ A typed file holds Turbo Pascal's bytes: a record with a nested record, an array of integers,
  an array of records, a real, a string, a set of an enumeration, a byte subrange and a boolean
  is written, and records with a variant part that their tag chooses, its bytes are read back through a file of byte, and the records through the
  typed file again, with seek, filepos and filesize counting records }
program typedbytes;
type
  Shade = (Low, Mid, High);
  Point = record x, y: integer end;
  Item = record
    tag: char;
    at: Point;
    steps: array[1..3] of integer;
    corners: array[1..2] of Point;
    size: real;
    name: string[4];
    shades: set of Shade;
    small: 0..200;
    wide: -1..1000;
    ok: boolean
  end;
  Figure = record
    id: integer;
    case k: Shade of
      Low: (radius: real);
      High: (side: integer; filled: boolean)
  end;
var
  f: file of Item; raw: file of byte; reals: file of real; flags: file of boolean;
  figures: file of Figure; fig: Figure; it: Item; b: byte; i, n: integer; r: real; ok: boolean;
begin
  assign(f, 'ITEMS.DAT'); rewrite(f);
  it.tag := 'P'; it.at.x := 1; it.at.y := -1;
  for i := 1 to 3 do it.steps[i] := i * 256 + i;
  it.corners[1].x := 10; it.corners[1].y := 20; it.corners[2].x := -300; it.corners[2].y := 32767;
  it.size := -2.5; it.name := 'ab'; it.shades := [Low, High]; it.small := 200; it.wide := 1000;
  it.ok := true;
  write(f, it);
  it.tag := 'Q'; it.size := 0; it.name := 'wxyz'; it.shades := []; it.ok := false;
  write(f, it);
  writeln('records: ', filesize(f), ' at ', filepos(f));
  close(f);

  assign(raw, 'ITEMS.DAT'); reset(raw);
  writeln('bytes: ', filesize(raw));
  n := 0;
  while not eof(raw) do begin
    read(raw, b); write(b, ' '); n := n + 1;
    if n mod 16 = 0 then writeln
  end;
  writeln; close(raw);

  reset(f); seek(f, 1); read(f, it);
  writeln(it.tag, ' ', it.size:4:1, ' [', it.name, '] ', it.ok, ' ', filepos(f));
  seek(f, 0); read(f, it);
  writeln(it.tag, ' ', it.at.x, ' ', it.at.y, ' ', it.steps[1], ' ', it.steps[3], ' ',
          it.corners[2].x, ' ', it.corners[2].y, ' ', it.size:4:1, ' [', it.name, '] ',
          Low in it.shades, ' ', Mid in it.shades, ' ', High in it.shades, ' ',
          it.small, ' ', it.wide, ' ', it.ok);
  close(f);

  assign(reals, 'REALS.DAT'); rewrite(reals);
  r := 1.5; write(reals, r); r := 1E-30; write(reals, r); r := -123.25; write(reals, r);
  close(reals);
  assign(flags, 'FLAGS.DAT'); rewrite(flags);
  ok := true; write(flags, ok); ok := false; write(flags, ok);
  close(flags);
  assign(raw, 'REALS.DAT'); reset(raw);
  writeln('a real takes ', filesize(raw) div 3, ' bytes');
  for i := 1 to 6 do begin read(raw, b); write(b, ' ') end;
  writeln; close(raw);
  reset(reals); seek(reals, 2); read(reals, r); writeln(r:8:2); seek(reals, 1); read(reals, r); writeln(r);
  close(reals);
  assign(raw, 'FLAGS.DAT'); reset(raw);
  writeln('booleans: ', filesize(raw), ' bytes');
  close(raw);
  reset(flags); read(flags, ok); write(ok, ' '); read(flags, ok); writeln(ok);
  close(flags);
  assign(figures, 'FIGS.DAT'); rewrite(figures);
  fig.id := 1; fig.k := High; fig.side := 7; fig.filled := true; write(figures, fig);
  fig.id := 2; fig.k := Low; fig.radius := 0.5; write(figures, fig);
  close(figures);
  assign(raw, 'FIGS.DAT'); reset(raw);
  while not eof(raw) do begin read(raw, b); write(b, ' ') end;
  writeln; close(raw);
  reset(figures); read(figures, fig); write(fig.id, ' ', fig.side, ' ', fig.filled, ' ');
  read(figures, fig); writeln(fig.id, ' ', fig.radius:3:1, ' ', filesize(figures));
  close(figures);
  erase(f); erase(reals); erase(flags); erase(figures)
end.
