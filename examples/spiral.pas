program spiral;
{ A square spiral drawn by the turtle, growing as it turns; the turtle stays visible at its
  end.  The picture is written as spiral.png when the program ends. }
var
  step: integer;
begin
  GraphColorMode;
  Palette(2);
  ShowTurtle;
  SetPenColor(1);
  for step := 1 to 60 do
  begin
    if step mod 20 = 0 then SetPenColor(step div 20 + 1);
    Forwd(step * 3);
    TurnRight(91)
  end;
  WriteLn('turtle at ', Xcor, ',', Ycor, ' heading ', Heading)
end.
