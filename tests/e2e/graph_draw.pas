program graph_draw;
{ The drawing routines through the translator: lines with both end points, a clipped line in
  a graphics window, a circle's extreme points, a fill that stops at its border, a picture
  saved and put back, colour -1 through the colour table.  GetDotColor reports the dots; the
  picture is written as graph_draw.png. }
type
  Buffer = array[1..64] of byte;
var
  pic: Buffer;
  x, n: integer;
begin
  GraphColorMode;
  Draw(10, 20, 15, 20, 3);
  n := 0;
  for x := 9 to 16 do if GetDotColor(x, 20) = 3 then n := n + 1;
  writeln('line dots: ', n, ' ends ', GetDotColor(10, 20), GetDotColor(15, 20), GetDotColor(16, 20));
  Circle(100, 100, 12, 2);
  writeln('circle: ', GetDotColor(112, 100), GetDotColor(88, 100), GetDotColor(100, 110),
          GetDotColor(100, 90), GetDotColor(100, 100));
  Draw(50, 50, 60, 50, 1); Draw(60, 50, 60, 60, 1); Draw(60, 60, 50, 60, 1); Draw(50, 60, 50, 50, 1);
  FillShape(55, 55, 2, 1);
  writeln('fill: ', GetDotColor(55, 55), GetDotColor(51, 59), GetDotColor(50, 55), GetDotColor(45, 55));
  Plot(200, 10, 1);
  Plot(200, 10, -1);
  Plot(201, 10, -1);
  writeln('colour -1: ', GetDotColor(200, 10), GetDotColor(201, 10));
  GetPic(pic, 200, 10, 201, 10);
  PutPic(pic, 250, 30);
  writeln('copied: ', GetDotColor(250, 30), GetDotColor(251, 30), ' header ', pic[1], ' ', pic[3], ' ', pic[5]);
  GraphWindow(100, 150, 110, 160);
  Draw(-5, 0, 20, 0, 3);
  GraphWindow(0, 0, 319, 199);
  writeln('window: ', GetDotColor(99, 150), GetDotColor(100, 150), GetDotColor(110, 150), GetDotColor(111, 150));
  TextMode(C80);
  writeln('back to text')
end.
