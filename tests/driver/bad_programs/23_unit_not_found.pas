program p;
uses Queues;
begin
  writeln('x')
end.
