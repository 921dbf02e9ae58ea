{$R- no range checks}
(*$I+,C-,S- ***** options *****)
program directive_comments;
{ Text after the switches of a directive is a comment. }
var a: array[boolean] of integer;
    c: array[char] of integer;
begin
  a[true] := 7;
  c[','] := 8;
  writeln(a[3 in [1, 3]], ' ', c[',']);
  writeln('ok')
end.
