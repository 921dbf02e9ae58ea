var s:string[200]; c:char; begin fillchar(s[1],150,'A'); s[0]:=chr(150); c:=chr(200); write(length(s),' ',ord(c)); if c>'a' then writeln(' above') else writeln(' below') end.
