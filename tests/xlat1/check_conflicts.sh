#!/bin/sh
# Pass one's grammar must have exactly its known conflicts: two shift/reduce and one
# reduce/reduce (see the comment in translator/xlat1/parser.y).  Usage: check_conflicts.sh BISON GRAMMAR
out=$("$1" -Wconflicts-sr -Wconflicts-rr -o /dev/null "$2" 2>&1)
echo "$out"
echo "$out" | grep -q ': 2 shift/reduce conflicts \[' || exit 1
echo "$out" | grep -q ': 1 reduce/reduce conflict \[' || exit 1
[ "$(echo "$out" | grep -c 'conflicts\? \[-W')" -eq 2 ]
