program p;
begin
  asm
    nop
  end;
end.
