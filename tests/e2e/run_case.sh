#!/bin/sh
# Runs one end-to-end case: NAME.pas (with NAME.in as standard input when present, and the
# other NAME.* files as include files) through "xlat --run" in a private folder, and compares
# standard output with NAME.expected.  When fpc is present, NAME.expected is also checked
# against what fpc -Mtp makes of the same program.  The program and its include files may live
# in another folder (an example or a golden file), given as SOURCE-DIR.
# Usage: run_case.sh XLAT CASE-DIR NAME [SOURCE-DIR]
set -u
xlat=$1 dir=$2 name=$3 src=${4:-$2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$src/$name".*; do
  case "$f" in
    *.pas) cp "$f" "$work/$name.pas" ;;
    *.in|*.expected|*.pa1|*.out|*.c|*2) ;;  # expected texts and translator outputs
    *) cp "$f" "$work/${f##*/$name.}" ;;
  esac
done
input=/dev/null
[ -f "$dir/$name.in" ] && input="$dir/$name.in"
# The program runs in the private folder too: the files it makes stay there.
if ! (cd "$work" && "$xlat" --run "$work/$name.pas" <"$input" >"$work/actual.txt" 2>"$work/errors.txt"); then
  echo "xlat failed for $name:"; cat "$work/errors.txt"; exit 1
fi
if ! diff -u "$dir/$name.expected" "$work/actual.txt"; then
  echo "standard error:"; cat "$work/errors.txt"; exit 1
fi
if command -v fpc >/dev/null 2>&1; then
  mkdir "$work/fpc"
  for f in "$src/$name".*; do
    case "$f" in
      *.pas) cp "$f" "$work/fpc/$name.pas" ;;
      *.in|*.expected|*.pa1|*.out|*.c|*2) ;;  # expected texts and translator outputs
      *) cp "$f" "$work/fpc/${f##*/$name.}" ;;
    esac
  done
  (cd "$work/fpc" && fpc -Mtp -o"$work/fpc/$name.bin" "$name.pas" >/dev/null 2>&1) || { echo "fpc cannot compile $name"; exit 1; }
  (cd "$work/fpc" && "$work/fpc/$name.bin" <"$input" >"$work/fpc.txt" 2>/dev/null)
  diff -u "$dir/$name.expected" "$work/fpc.txt" || { echo "fpc -Mtp prints something else for $name"; exit 1; }
fi
exit 0
