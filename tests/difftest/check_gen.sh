#!/bin/sh
# Validate generated programs against the reference compiler, and optionally
# compare the translator with it.
#
#   check_gen.sh [--xlat] SEED...
#
# For each seed: generate, compile with fpc -Mtp with range, overflow and I/O
# checks, run (10 s limit), and require the same output from an unchecked
# build.  Any failure there is a generator fault.  With --xlat the program is
# also run through the translator and its output compared.  Work files go to
# $DIFFTEST_WORK (default /tmp/difftest-work/SEED).  GEN_SKIP=nested,records
# leaves those sections out (to get past a known fault).
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
xlat=${XLAT:-$root/build/translator/driver/xlat}
work=${DIFFTEST_WORK:-/tmp/difftest-work}
withx=0
if [ "$1" = "--xlat" ]; then withx=1; shift; fi
pass=0; fail=0
for seed in "$@"; do
  d=$work/$seed
  rm -rf "$d"; mkdir -p "$d"
  (
    cd "$d" || exit 9
    python3 "$here/gen.py" "$seed" ${GEN_SKIP:+--skip "$GEN_SKIP"} > prog.pas || { echo "seed $seed: GEN-ERROR"; exit 1; }
    lines=$(wc -l < prog.pas)
    if ! fpc -Mtp -Cr -Co -Ci -gl -oprogc prog.pas > fpc-checked.log 2>&1; then
      echo "seed $seed: FPC-COMPILE $(grep -m1 -E 'Error|Fatal' fpc-checked.log)"; exit 1
    fi
    timeout 10 ./progc > expected.out 2> progc.err < /dev/null
    rc=$?
    if [ $rc -ne 0 ]; then echo "seed $seed: FPC-RUN rc=$rc $(tail -c 200 expected.out | tail -1)"; exit 1; fi
    if ! fpc -Mtp -oprogu prog.pas > fpc-plain.log 2>&1; then
      echo "seed $seed: FPC-COMPILE-PLAIN"; exit 1
    fi
    timeout 10 ./progu > plain.out 2>&1 < /dev/null
    if ! cmp -s expected.out plain.out; then echo "seed $seed: FPC-CHECKS-DIFFER"; exit 1; fi
    if [ $withx -eq 1 ]; then
      timeout 60 "$xlat" --run prog.pas > xlat.out 2> xlat.err < /dev/null
      xrc=$?
      if [ $xrc -ne 0 ]; then
        echo "seed $seed: XLAT rc=$xrc $(grep -m1 -iE 'error|fault' xlat.err)"; exit 1
      fi
      if ! python3 "$here/outcmp.py" expected.out xlat.out > cmp.txt; then
        echo "seed $seed: XLAT-DIFF $(head -3 cmp.txt | tr '\n' ' ')"; exit 1
      fi
    fi
    echo "seed $seed: ok $lines lines"
  )
  if [ $? -eq 0 ]; then pass=$((pass + 1)); else fail=$((fail + 1)); fi
done
echo "passed $pass, failed $fail"
[ $fail -eq 0 ]
