program decls;
label 10, done;
const
  max = 10; neg = -max; same = max; plus = +5;
  greeting = 'it''s' #13#10;
  t : integer = 5;
  v : array[1..3] of integer = (1, 2, 3);
  origin : record x, y : integer end = (x: 0; y: 1);
  vowels : set of char = ['a', 'e'..'i'];
type
  r = 'a'..'z';
  e = (black, x);
  s = set of 0..7;
  bits = set of char;
  pnode = ^node;
  node = record
    key : integer;
    next : pnode;
    case kind : e of
      black : (b : real);
      x : (c : char; d : byte)
  end;
  grid = packed array[1..max, char] of boolean;
  name = string[20];
var
  f : file;
  tx : text;
  ints : file of integer;
  p, q : pnode;
  w : integer absolute $40:$17;
  w2 : integer absolute w;
  ch : char;
begin
  10: ch := ^M;
  p := q^.next;
  goto done;
  done:
end.
