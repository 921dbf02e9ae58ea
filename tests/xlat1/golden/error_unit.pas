program eu;
uses crt, graph;
begin
end.
