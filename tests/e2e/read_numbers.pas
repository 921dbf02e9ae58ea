program read_numbers;
{ A number read from a text ends at a blank, a tab, a line end or Ctrl-Z; anything else in
  it is I/O error 10 (16 for ioresult). }
var a: integer;
    r: real;
begin
  {$I-} read(a); {$I+} writeln(ioresult);
  {$I-} read(a); {$I+} writeln(ioresult);
  {$I-} read(r); {$I+} writeln(ioresult);
  {$I-} read(r); {$I+} writeln(ioresult);
  {$I-} read(r); {$I+} writeln(ioresult, ' ', r:5:2);
  {$I-} read(a); {$I+} writeln(ioresult, ' ', a)
end.
