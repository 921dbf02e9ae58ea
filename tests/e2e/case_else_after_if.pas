var m,d:integer; begin m:=5; case m of 2: if m>0 then d:=29 else d:=28 else d:=0 end; writeln(d) end.
