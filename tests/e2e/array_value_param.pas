type Vec=array[1..2] of integer; var v:Vec; procedure Clobber(m:Vec); begin m[1]:=99 end; begin v[1]:=1; Clobber(v); writeln(v[1]) end.
