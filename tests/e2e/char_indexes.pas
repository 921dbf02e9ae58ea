var a:array[char] of integer; m:array[char,char] of char;
begin
  a[',']:=1; a['x']:=2; a['(']:=3; a[')']:=4; a['''']:=5;
  m[',','(']:='z'; m[')',',']:='y';
  writeln(a[','],a['x'],a['('],a[')'],a['''']);
  writeln(m[',','('],m[')',',']);
end.
