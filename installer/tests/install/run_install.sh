#!/bin/sh
# Runs a whole installation in script mode and checks what it shows and what it writes.
#
# In a private folder with the drive folders A and C: NAME.ini becomes machine.ini; NAME.setup
# (when present) prepares the disks, else the stand-in DSKPOP.COM goes to A:; NAME.keys is
# standard input.  Compared with NAME.expected: standard output, standard error, the exit
# status, and every file on the drives afterwards - each copy of DSKPOP.COM as the list of
# bytes that differ from the stand-in it was made from (offset, old byte > new byte), text
# files character by character.  UPDATE_GOLDEN=1 rewrites NAME.expected.
# Usage: run_install.sh INSTALL MAKE_STANDIN CASE-DIR NAME
set -u
install=$(realpath "$1") make_standin=$(realpath "$2") dir=$(cd "$3" && pwd) name=$4
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/A" "$work/C" "$work/run"
"$make_standin" "$work/run/standin.com" || exit 1
[ -f "$dir/$name.ini" ] && cp "$dir/$name.ini" "$work/machine.ini"
if [ -f "$dir/$name.setup" ]; then
  (cd "$work" && MAKE_STANDIN=$make_standin STANDIN=$work/run/standin.com sh "$dir/$name.setup") || exit 1
else
  cp "$work/run/standin.com" "$work/A/DSKPOP.COM"
fi
(cd "$work" && "$install" <"$dir/$name.keys" >"$work/run/out.txt" 2>"$work/run/err.txt")
status=$?

hex_changes() {
  cmp -l "$work/run/standin.com" "$1" | while read -r offset old new; do
    printf '  %04X %02X>%02X\n' $((offset - 1)) $((0$old)) $((0$new))
  done
}

{
  cat "$work/run/out.txt"
  if [ -s "$work/run/err.txt" ]; then echo "--- standard error"; cat "$work/run/err.txt"; fi
  echo "--- status $status"
  echo "--- files"
  (cd "$work" && find . -path ./run -prune -o -type f -print | LC_ALL=C sort) | while read -r f; do
    f=${f#./}
    [ "$f" = machine.ini ] && continue
    echo "$f ($(wc -c <"$work/$f") bytes)"
    case "$f" in
      *DSKPOP.COM)
        if [ "$(wc -c <"$work/$f")" = "$(wc -c <"$work/run/standin.com")" ]; then
          hex_changes "$work/$f"
        else
          od -An -c "$work/$f" | head -n 4  # not made from the stand-in
        fi ;;
      *.BAT|*.SYS|*.bat) od -An -c "$work/$f" ;;
    esac
  done
} | sed "s|$work|WORK|g" >"$work/run/actual.txt"
if [ -n "${UPDATE_GOLDEN:-}" ]; then cp "$work/run/actual.txt" "$dir/$name.expected"; exit 0; fi
diff -u "$dir/$name.expected" "$work/run/actual.txt"
