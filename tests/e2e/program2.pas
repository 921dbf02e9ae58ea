program program2;
begin writeln('a program whose name ends in 2 runs') end.
