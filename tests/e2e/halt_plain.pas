begin writeln('halting'); halt; writeln('not reached') end.
