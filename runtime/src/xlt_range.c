/* The end of a program whose range check failed (see XLT_INDEX and XLT_RANGE), or whose
   integer division cannot be done. */
#include "xlt_local.h"

void XLT_range_error(int code) {
  XLT_runtime_error(code);
  exit(1); /* XLT_runtime_error does not return */
}

/* div or mod by 0, or -32768 div -1 (see XLT_DIV). */
void XLT_division_error(void) {
  XLT_runtime_error(XLT_ERR_DIVISION);
  exit(1);
}
