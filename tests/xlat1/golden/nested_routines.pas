program p; var g: integer; procedure a(n: integer); var x: integer; procedure b; begin x := x + n + g end; begin x := 0; b end; begin a(1) end.
