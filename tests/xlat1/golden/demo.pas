program demo(output); const max = 10; type color = (red, green); var a: array[1..max] of integer; c: color; begin a[1] := max; if a[1] > 5 then writeln('big') end.
