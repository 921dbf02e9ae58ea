type row=array[1..3] of integer; var n:integer; procedure fill(var row:integer); begin row:=7 end; begin fill(n); writeln(n) end.
