var ok:boolean; begin ok:=true; ok:=not not ok; writeln(ord(ok)) end.
