program plot;
{ A plot of a damped sine wave with its axes and labels, in the four-colour graphics mode.
  The picture is written as plot.png when the program returns to text. }
const
  Left = 20; Right = 309; Top = 20; Bottom = 180;
var
  x, y, lasty, mid: integer;
  t: real;
begin
  GraphColorMode;
  Palette(1);
  mid := (Top + Bottom) div 2;
  Draw(Left, mid, Right, mid, 3);          { the time axis }
  Draw(Left, Top, Left, Bottom, 3);        { the value axis }
  for x := 0 to 9 do
    Draw(Left + x * 29, mid - 2, Left + x * 29, mid + 2, 3);
  lasty := mid;
  for x := Left to Right do
  begin
    t := (x - Left) / 29.0;
    y := mid - Round(70 * exp(-t / 4) * sin(t * 2));
    Draw(x - 1, lasty, x, y, 1);
    lasty := y
  end;
  GotoXY(4, 1);
  Write('exp(-t/4) sin 2t');
  GotoXY(36, 13);
  Write('t');
  TextMode(C80);
  WriteLn('plotted ', Right - Left + 1, ' points')
end.
