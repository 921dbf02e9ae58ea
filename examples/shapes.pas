program shapes;
{ Filled shapes in the high-resolution mode: a circle filled up to its border, a patterned
  box, and a picture cut out and put down again.  Writes shapes.png. }
type
  PatternType = array[0..7] of byte;
const
  Checks: PatternType = ($AA, $55, $AA, $55, $AA, $55, $AA, $55);
var
  saved: array[1..2000] of byte;
  centre: integer;
begin
  HiRes;
  HiResColor(Yellow);
  Circle(160, 100, 80, 1);
  FillShape(160, 100, 1, 1);
  Draw(300, 40, 460, 40, 1);
  Draw(460, 40, 460, 160, 1);
  Draw(460, 160, 300, 160, 1);
  Draw(300, 160, 300, 40, 1);
  Pattern(Checks);
  FillPattern(301, 41, 459, 159, 1);
  GetPic(saved, 120, 70, 200, 130);
  PutPic(saved, 520, 190);
  GotoXY(3, 24);
  Write('circle, pattern and a copied piece');
  centre := GetDotColor(160, 100);
  TextMode(C80);
  WriteLn('colour at the circle''s centre: ', centre)
end.
