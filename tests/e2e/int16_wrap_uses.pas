{ Where a 16-bit result is used: a case selector, a real parameter, an integer parameter,
  a chain of byte operations, succ, sqr, a for loop to a limit of 32767 known only at run
  time, a shift by a count known only at run time, and a file's size past 32767. }
program wrapuses;
var i, j, n, lim: integer; b, c: byte; f: file of char; ch: char;

function half(x: real): real; begin half := x / 2 end;
function same(x: integer): integer; begin same := x end;

begin
  i := 30000; j := 20000;
  case i + j of
    -15536: writeln('case -15536');
    else writeln('case other')
  end;
  writeln(half(i + j):0:1, ' ', same(i + j), ' ', same(i * 3) div 3);
  b := 200; c := 100;
  writeln(b * c, ' ', (b + c) * 200, ' ', b * c * 2);
  writeln(succ(i * 2), ' ', sqr(i div 100), ' ', -(i + j) < 0);
  n := 0; lim := 32767;
  for i := lim - 2 to lim do n := n + 1;
  writeln(n, ' ', i);
  n := 0; lim := -32767 - 1;
  for i := lim + 2 downto lim do n := n + 1;
  writeln(n, ' ', i);
  i := -1; n := 4;
  writeln(i shr n, ' ', i shl n, ' ', (i * 3) shr (n * 3));
  ch := chr(321); writeln(ch, ' ', ord(chr(321)));
  assign(f, 'wrap.dat'); rewrite(f); ch := 'x';
  for i := 1 to 20000 do write(f, ch, ch);
  writeln(filesize(f), ' ', filesize(f) div 2);
  close(f); erase(f);
end.
