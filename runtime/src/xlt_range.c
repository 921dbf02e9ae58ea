/* The end of a program whose range check failed (see XLT_INDEX and XLT_RANGE). */
#include "xlt_local.h"

void XLT_range_error(int code) {
  XLT_runtime_error(code);
  exit(1); /* XLT_runtime_error does not return */
}
