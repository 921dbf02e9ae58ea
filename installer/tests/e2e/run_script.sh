#!/bin/sh
# Runs install in script mode: NAME.keys on standard input, NAME.ini as machine.ini (when
# present), in a private folder with the drive folders A and C.  Standard output, standard
# error (when any) and the exit status are compared with NAME.expected.
# Usage: run_script.sh INSTALL CASE-DIR NAME
set -u
install=$1 dir=$(cd "$2" && pwd) name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/A" "$work/C"
[ -f "$dir/$name.ini" ] && cp "$dir/$name.ini" "$work/machine.ini"
(cd "$work" && "$install" <"$dir/$name.keys" >"$work/out.txt" 2>"$work/err.txt")
status=$?
{
  cat "$work/out.txt"
  if [ -s "$work/err.txt" ]; then echo "--- standard error"; cat "$work/err.txt"; fi
  echo "--- status $status"
} | sed "s|$work|WORK|g" >"$work/actual.txt"
if [ -n "${UPDATE_GOLDEN:-}" ]; then cp "$work/actual.txt" "$dir/$name.expected"; exit 0; fi
diff -u "$dir/$name.expected" "$work/actual.txt"
