#!/bin/sh
# programs_link.sh XLAT1 XLAT2 CC INCLUDE_DIR LIBXLT GOLDEN_DIR: translate sample
# programs with both passes and compile and link the C against the library.  XLT_CFLAGS
# in the environment adds compiler options (the sanitizer build passes its own).
set -e
for p in demo nested_routines inventory; do
  rm -rf "programs/$p" && mkdir -p "programs/$p" && cd "programs/$p"
  cp "$6/$p.pas" .
  for inc in "$6/$p".*.inc; do
    if [ -f "$inc" ]; then cp "$inc" "${inc##*/$p.}"; fi
  done
  "$1" "$p.pas" "$p.pa" > /dev/null
  "$2" "$p.pa" "$p.c" > /dev/null
  "$3" ${XLT_CFLAGS:-} -std=gnu89 -funsigned-char -w -Werror=implicit-function-declaration -I "$4" -o "$p" "$p.c" "$5" -lpng -lm
  # The generated C must also be accepted by clang in the same dialect.
  if command -v clang >/dev/null 2>&1; then
    clang -std=gnu89 -funsigned-char -w -Werror=implicit-function-declaration -I "$4" -fsyntax-only "$p.c"
  fi
  cd ../..
done
