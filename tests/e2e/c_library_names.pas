function Remove(k:integer):boolean; begin Remove:=k>0 end; function Select(k:integer):integer; begin Select:=k+1 end; begin writeln(ord(Remove(3)),' ',Select(4)) end.
