program write_item_order;
{ The items of one write are written in order, each before the next is evaluated, so what a
  function writes itself comes between the items before and after it. }
var t: text; line: string[40]; n: integer;
function f: integer; begin write('[in f]'); f := 7 end;
function g(k: integer): integer; begin n := n + k; g := n end;
begin
  writeln('a=', f, ' b=', f);
  n := 0;
  writeln(g(1), ' ', g(10), ' ', g(100));
  writeln(f:4, '|', 2 * f:3);
  assign(t, 'order.txt'); rewrite(t);
  writeln(t, 'x', g(1000), 'y');
  close(t);
  reset(t); readln(t, line); close(t);
  writeln(line);
  writeln('plain ', 1, ' ', n)
end.
