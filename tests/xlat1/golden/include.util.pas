{ shared declarations }
var shared : integer;
