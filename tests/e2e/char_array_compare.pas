var w:packed array[1..3] of char; begin w:='you'; if w='you' then writeln('equal') else writeln('different') end.
