#!/bin/sh
# names_link.sh CHECKER CC INCLUDE_DIR LIBXLT: every run-time name compiles and links.
set -e
"$1" runtime_names.c
"$2" ${XLT_CFLAGS:-} -std=gnu89 -funsigned-char -Werror=implicit-function-declaration -I "$3" runtime_names.c "$4" -lpng -lm -o runtime_names
./runtime_names
