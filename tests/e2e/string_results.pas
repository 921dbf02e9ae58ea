type s2=string[2]; s20=string[20];
function dup(c:char):s2; begin dup:=c+c end;
function f(n:integer):s20; begin f:=chr(48+n); if n>0 then writeln(f(n-1)) end;
begin writeln(dup('a')+dup('b')); writeln(f(2)) end.
