program dialect_extensions;
{ Constructs of later versions: STRING without a length, a FORWARD routine whose body repeats
  its heading, and a USES clause. }
uses dos;
type name = string;
     entry = record
       title: string;
       count: integer
     end;
const greeting: string = 'hello';
var s: string;
    e: entry;
    n: name;
    i: integer;
function shout(t: string): string; forward;
procedure tally(var x: entry; by: integer); forward;
function shout(t: string): string;
begin
  shout := t + '!'
end;
procedure tally(var x: entry; by: integer);
begin
  x.count := x.count + by
end;
procedure outer;
var total: integer;
  procedure add(k: integer); forward;
  procedure twice;
  begin
    add(2); add(3)
  end;
  procedure add(k: integer);
  begin
    total := total + k
  end;
begin
  total := 1;
  twice;
  writeln(total)
end;
begin
  s := greeting;
  e.title := shout(s);
  e.count := 0;
  tally(e, 4);
  n := e.title + e.title;
  writeln(e.title, ' ', e.count, ' ', length(n), ' ', sizeof(s));
  s := '';
  for i := 1 to 255 do s := s + 'x';
  writeln(length(s));
  outer
end.
