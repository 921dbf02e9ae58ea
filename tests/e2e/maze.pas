program Maze;
{ Reads a maze from standard input (# walls, S start, E exit) and marks the
  shortest path found by a breadth-first search with a queue of records. }
const
  MaxRows = 20;
  MaxCols = 40;
type
  Cell = record
    Row, Col: Integer;
  end;
  Grid = array[1..MaxRows, 1..MaxCols] of Char;
var
  Map: Grid;
  Dist: array[1..MaxRows, 1..MaxCols] of Integer;
  Queue: array[1..800] of Cell;
  Rows, Cols, Head, Tail, R, C, Steps: Integer;
  Start, Goal: Cell;
  Line: string[MaxCols];
  Open: set of Char;

procedure Visit(FromRow, FromCol, ToRow, ToCol: Integer);
begin
  if (ToRow >= 1) and (ToRow <= Rows) and (ToCol >= 1) and (ToCol <= Cols) then
    if (Map[ToRow, ToCol] in Open) and (Dist[ToRow, ToCol] < 0) then
    begin
      Dist[ToRow, ToCol] := Dist[FromRow, FromCol] + 1;
      Tail := Tail + 1;
      with Queue[Tail] do
      begin
        Row := ToRow; Col := ToCol
      end
    end
end;

procedure Trace(Row, Col: Integer);
{ Walks back from the goal along decreasing distances, recursively. }
var
  D: Integer;
begin
  D := Dist[Row, Col];
  if D > 0 then
  begin
    if Map[Row, Col] = ' ' then Map[Row, Col] := '.';
    if (Row > 1) and (Dist[Row - 1, Col] = D - 1) then Trace(Row - 1, Col)
    else if (Row < Rows) and (Dist[Row + 1, Col] = D - 1) then Trace(Row + 1, Col)
    else if (Col > 1) and (Dist[Row, Col - 1] = D - 1) then Trace(Row, Col - 1)
    else Trace(Row, Col + 1)
  end
end;

begin
  Open := [' ', 'E', 'S'];
  Rows := 0; Cols := 0;
  while not Eof and (Rows < MaxRows) do
  begin
    ReadLn(Line);
    Rows := Rows + 1;
    if Length(Line) > Cols then Cols := Length(Line);
    for C := 1 to MaxCols do
    begin
      if C <= Length(Line) then Map[Rows, C] := Line[C] else Map[Rows, C] := '#';
      Dist[Rows, C] := -1;
      case Map[Rows, C] of
        'S': begin Start.Row := Rows; Start.Col := C end;
        'E': begin Goal.Row := Rows; Goal.Col := C end
      end
    end
  end;
  Head := 1; Tail := 1;
  Queue[1] := Start;
  Dist[Start.Row, Start.Col] := 0;
  while Head <= Tail do
  begin
    R := Queue[Head].Row; C := Queue[Head].Col;
    Head := Head + 1;
    Visit(R, C, R - 1, C); Visit(R, C, R + 1, C);
    Visit(R, C, R, C - 1); Visit(R, C, R, C + 1)
  end;
  Steps := Dist[Goal.Row, Goal.Col];
  if Steps < 0 then WriteLn('no way out')
  else
  begin
    Trace(Goal.Row, Goal.Col);
    for R := 1 to Rows do
    begin
      for C := 1 to Cols do Write(Map[R, C]);
      WriteLn
    end;
    WriteLn('shortest path: ', Steps, ' steps')
  end
end.
