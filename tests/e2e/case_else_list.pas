program case_else_list;
{ The ELSE of a case takes a list of statements up to END. }
var i, j, k: integer;
begin
  i := 5;
  case i of
    1: j := 1;
  else
    j := 2; k := 3;
  end;
  writeln(j, ' ', k);
  for i := 1 to 3 do
    case i of
      1: write('one ');
    else
      write('other ');
      if i = 3 then write('last') else write('-');
      writeln
    end;
  case i of 7: ; else end;
  case i of
    3: k := 10
  else
    ;
  end;
  writeln(k)
end.
