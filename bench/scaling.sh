#!/usr/bin/env bash
# Times xlat2 on generated programs of growing size; the time per declared name should stay
# flat if translation grows linearly.  Usage: bench/scaling.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
xlat2=${1:-build}/translator/xlat2/xlat2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%8s %8s %10s %12s\n' names lines seconds us/name
for n in 5000 10000 20000 40000 80000; do
  python3 bench/gen_program.py "$n" >"$tmp/big.pa"
  lines=$(wc -l <"$tmp/big.pa")
  best=""
  for run in 1 2 3; do
    start=$(date +%s.%N)
    "$xlat2" "$tmp/big.pa" "$tmp/big.c" >/dev/null
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  printf '%8d %8d %10.3f %12.2f\n' "$n" "$lines" "$best" "$(echo "$best * 1000000 / $n" | bc -l)"
done
