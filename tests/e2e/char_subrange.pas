type Lower='a'..'z'; var letter:Lower; begin letter:='s'; writeln('letter = ',letter); writeln(pos(letter,'its')) end.
