procedure p; begin writeln('inc ok') end;
