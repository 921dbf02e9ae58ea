program graph_turtle;
{ Turtle graphics through the translator: a square that closes on itself, headings, the
  position, wrapping, a turtle window.  Writes graph_turtle.png and graph_turtle-2.png. }
var
  k: integer;
begin
  GraphColorMode;
  for k := 1 to 4 do begin Forwd(20); TurnRight(90) end;
  writeln('home: ', Xcor, ' ', Ycor, ' ', Heading);
  writeln('corners: ', GetDotColor(159, 99), GetDotColor(159, 79), GetDotColor(179, 79), GetDotColor(179, 99),
          ' inside ', GetDotColor(169, 89));
  TurnLeft(45);
  writeln('heading after left 45: ', Heading);
  SetHeading(90);
  PenUp; Forwd(30); PenDown;
  writeln('east 30 with the pen up: ', Xcor, ' ', Ycor, ' dot ', GetDotColor(185, 99));
  SetPosition(0, 0);
  writeln('there: ', TurtleThere);
  ShowTurtle;
  writeln('shown: ', TurtleThere);
  HideTurtle;
  GraphMode;
  Wrap;
  SetHeading(90);
  SetPosition(150, 0);
  Forwd(20);
  writeln('wrapped to: ', Xcor, ' ', Ycor, ' dots ', GetDotColor(319, 99), GetDotColor(0, 99));
  NoWrap;
  TurtleWindow(50, 50, 41, 41);
  Home;
  Forwd(30);
  writeln('in a small window: ', Ycor, ' dots ', GetDotColor(50, 30), GetDotColor(50, 29));
  TextMode(C80)
end.
