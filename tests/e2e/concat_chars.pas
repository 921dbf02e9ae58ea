var s:string[20]; begin s:=concat('con','cat','-','enated'); writeln(s) end.
