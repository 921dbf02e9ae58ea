program paramstr_past_count;
{ paramstr of an index past paramcount is the empty string. }
var s: string[80];
begin
  s := paramstr(1);
  if s = '' then writeln('none') else writeln(s);
  writeln(paramstr(paramcount + 1) = '', ' ', paramcount)
end.
