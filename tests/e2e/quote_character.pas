var c:char; n:array[char] of integer; begin c:=''''; n['''']:=3; case c of '''': writeln('quote ',n[c]); 'a': writeln('a') end end.
