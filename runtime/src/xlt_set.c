/* Sets of 0..255 as 256-bit masks. */
#include <stdarg.h>

#include "xlt_local.h"

static void set_bit(TURBOSET *s, int e) { s->bits[e >> 3] |= (unsigned char)(1u << (e & 7)); }

/* tsmake(e1, e2, lo, SETTO, hi, ..., SETEND): single elements and ranges.  An element (or a
   range's end) is taken as a byte: 256 is 0 and -1 is 255. */
TURBOSET XLTSOP_tsmake(int first, ...) {
  TURBOSET s;
  va_list ap;
  int e = first;
  memset(&s, 0, sizeof s);
  va_start(ap, first);
  while (e != SETEND) {
    int next = va_arg(ap, int);
    if (next == SETTO) {
      int hi = va_arg(ap, int) & 255, i;
      for (i = e & 255; i <= hi; ++i) set_bit(&s, i);
      next = va_arg(ap, int);
    } else {
      set_bit(&s, e & 255);
    }
    e = next;
  }
  va_end(ap);
  return s;
}

bool XLTSOP_tsincl(int e, TURBOSET s) {
  return e >= 0 && e <= 255 && (s.bits[e >> 3] >> (e & 7) & 1);
}

TURBOSET XLTSOP_tsunion(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i) a.bits[i] |= b.bits[i];
  return a;
}

TURBOSET XLTSOP_tsdiff(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i) a.bits[i] &= (unsigned char)~b.bits[i];
  return a;
}

TURBOSET XLTSOP_tsinter(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i) a.bits[i] &= b.bits[i];
  return a;
}

bool XLTSOP_tseq(TURBOSET a, TURBOSET b) { return memcmp(a.bits, b.bits, 32) == 0; }

bool XLTSOP_tsnoteq(TURBOSET a, TURBOSET b) { return !XLTSOP_tseq(a, b); }

/* a <= b: a is a subset of b. */
bool XLTSOP_tslesseq(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i)
    if (a.bits[i] & ~b.bits[i]) return FALSE;
  return TRUE;
}

bool XLTSOP_tsgrteq(TURBOSET a, TURBOSET b) { return XLTSOP_tslesseq(b, a); }

/* Set assignment is written d = XLTSOP_tsassign(d, s). */
TURBOSET XLTSOP_tsassign(TURBOSET d, TURBOSET s) {
  (void)d;
  return s;
}
