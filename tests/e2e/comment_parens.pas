program comment_parens;
{ A comment ends at its first closing mark, whatever it holds: (* note (a *) ends there,
  and C's comment closer in a comment stays inside the translated comment. }
var i: integer; (* count (of lines *)
begin
  i := 1; (* it's the first *) { a */ b } (* (x)*)
  writeln('ok ', i) (* f( *)
end.
