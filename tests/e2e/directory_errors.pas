{ mkdir, chdir and rmdir report their failures as I/O errors: kept for ioresult under I-
  (and suspending the next ones until then), the end of the program under I+ }
begin
  {$I-} mkdir('sub'); writeln(ioresult); mkdir('sub'); writeln(ioresult);
  chdir('nowhere'); rmdir('nowhere'); writeln(ioresult); writeln(ioresult);
  rmdir('sub'); writeln(ioresult);
  {$I+} chdir('nowhere'); writeln('not reached');
end.
