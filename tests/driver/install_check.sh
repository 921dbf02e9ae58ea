#!/bin/sh
# The installed tool suite, moved after installing: xlat finds the passes, turbo.h and the
# run-time library from its own folder, holds no path of the build tree, and its options work.
# Usage: install_check.sh CMAKE BUILD VERSION [sanitized]
set -u
cmake=$1 build=$(cd "$2" && pwd) version=$3 sanitized=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$tmp/a" > "$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; }
mv "$tmp/a" "$tmp/b"
p=$tmp/b
for f in bin/xlat bin/xlat1 bin/xlat2 bin/dskpop-install include/tp3c/turbo.h lib/libxlt.a; do
  [ -f "$p/$f" ] || fail "$f is not installed"
done
# No path of the build tree or the sources in the programs (their debugging information
# aside, which names the sources as a debugger needs them).  A sanitized build is left out:
# the sanitizers keep the source files' names in the program for their reports.
source=$(cd "$(dirname "$0")/../.." && pwd)
if command -v objcopy > /dev/null && [ -z "$sanitized" ]; then
  for f in xlat xlat1 xlat2; do
    objcopy --strip-debug "$p/bin/$f" "$tmp/stripped" || fail "objcopy $f"
    for tree in "$build" "$source"; do
      ! grep -q -F "$tree" "$tmp/stripped" || fail "bin/$f holds the path $tree"
    done
  done
fi

out=$("$p/bin/xlat" --version) || fail "--version: status $?"
[ "$out" = "xlat $version" ] || fail "--version printed '$out', wanted 'xlat $version'"
"$p/bin/xlat" --help > "$tmp/help" || fail "--help: status $?"
grep -q "^usage: xlat " "$tmp/help" || fail "--help: $(cat "$tmp/help")"
"$p/bin/xlat" --bogus x.pas 2> "$tmp/err"
status=$?
[ "$status" = 2 ] || fail "an unknown option: status $status"
[ "$(cat "$tmp/err")" = "xlat: unknown option '--bogus' (xlat --help lists the options)" ] || fail "an unknown option: $(cat "$tmp/err")"

mkdir "$tmp/w"
cd "$tmp/w" || exit 1
printf "program sq;\nvar i: integer;\nbegin\n  for i := 1 to 3 do write(i * i, ' ');\n  writeln(paramstr(1))\nend.\n" > sq.pas
want="1 4 9 -x"
out=$("$p/bin/xlat" --run sq.pas -- -x) || fail "--run: status $?"
[ "$out" = "$want" ] || fail "--run printed '$out', wanted '$want'"
# The tools it ran are the moved ones.
"$p/bin/xlat" -v -o sq2 sq.pas 2> "$tmp/verbose" || fail "-v -o: status $?"
grep -q "^xlat: pass one: cd .* && $p/bin/xlat1 -m sq.pas sq.pa\$" "$tmp/verbose" || fail "-v: pass one: $(cat "$tmp/verbose")"
grep -q "^xlat: C compiler: cd .* -I$p/include/tp3c .* $p/lib/libxlt.a " "$tmp/verbose" || fail "-v: C compiler: $(cat "$tmp/verbose")"
out=$(./sq2 -o) || fail "-o: the program's status $?"
[ "$out" = "1 4 9 -o" ] || fail "-o: the program printed '$out'"

command=$("$p/bin/xlat" --emit-c "$tmp/c" sq.pas) || fail "--emit-c: status $?"
[ -f "$tmp/c/sq.c" ] || fail "--emit-c: no $tmp/c/sq.c"
[ ! -e sq.c ] && [ ! -e sq.pa ] || fail "--emit-c left files beside the program: $(ls)"
rm -f sq
(cd / && eval "$command") || fail "the command that --emit-c printed: $command"
out=$(./sq y) || fail "--emit-c: the program's status $?"
[ "$out" = "1 4 9 y" ] || fail "--emit-c: the program printed '$out'"
echo "install check passed: $p"
