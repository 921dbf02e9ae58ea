begin writeln(true,' ',odd(4):6) end.
