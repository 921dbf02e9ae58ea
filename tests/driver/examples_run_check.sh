#!/bin/sh
# examples/run: a program named relative to the caller's folder, an unknown option and a
# missing program (a one-line usage message and status 2).
# Usage: examples_run_check.sh REPO
set -u
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf "begin writeln('from here') end.\n" > "$work/here.pas"
out=$(cd "$work" && bash "$repo/examples/run" here.pas 2>&1)
[ "$out" = "from here" ] || { echo "FAILED: relative program: $out"; exit 1; }
for args in "--fast" "missing.pas"; do
  err=$(cd "$work" && bash "$repo/examples/run" $args 2>&1 >/dev/null)
  status=$?
  [ "$status" = 2 ] || { echo "FAILED: $args: status $status"; exit 1; }
  echo "$err" | tail -n 1 | grep -q "^usage: bash examples/run " || { echo "FAILED: $args: $err"; exit 1; }
done
echo "examples/run check passed"
