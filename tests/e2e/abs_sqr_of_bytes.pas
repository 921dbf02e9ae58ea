var b:byte; s:1..12; begin b:=5; s:=7; writeln(sqr(b),' ',sqr(s)); writeln(abs(b) mod 3) end.
