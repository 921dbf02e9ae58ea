/* Arithmetic functions. */
#include <math.h>
#include <time.h>

#include "xlt_local.h"

int XLTM_I_abs(int x) { return x < 0 ? -x : x; }
double XLTM_R_abs(double x) { return fabs(x); }
int XLTM_I_sqr(int x) { return x * x; }
double XLTM_R_sqr(double x) { return x * x; }

/* random(n) gives 0 <= r < n (0 when n <= 0); random gives 0 <= r < 1. */
int XLTM_I_random(int range) {
  if (range <= 0) return 0;
  return (int)(XLTM_R_random() * range);
}

double XLTM_R_random(void) { return rand() / ((double)RAND_MAX + 1.0); }

void XLTM_randomize(void) { srand((unsigned)time(NULL)); }

double XLTM_arctan(double x) { return atan(x); }
double XLTM_cos(double x) { return cos(x); }
double XLTM_exp(double x) {
  double r = exp(x);
  if (isinf(r)) XLT_runtime_error(XLT_ERR_OVERFLOW);
  return r;
}
double XLTM_frac(double x) { return x - trunc(x); }
double XLTM_int(double x) { return trunc(x); }
double XLTM_ln(double x) {
  if (!(x > 0)) XLT_runtime_error(XLT_ERR_LN);
  return log(x);
}
double XLTM_sin(double x) { return sin(x); }
double XLTM_sqrt(double x) {
  if (x < 0) XLT_runtime_error(XLT_ERR_SQRT);
  return sqrt(x);
}

/* round goes to the nearer integer, halves away from zero. */
int XLTM_round(double x) { return (int)(x < 0 ? -floor(-x + 0.5) : floor(x + 0.5)); }
int XLTM_trunc(double x) { return (int)x; }
bool XLTM_odd(int x) { return (x & 1) != 0; }

/* hi and lo are the bytes of a 16-bit word; swap exchanges them. */
int XLTM_hi(int x) { return (x >> 8) & 0xFF; }
int XLTM_lo(int x) { return x & 0xFF; }
/* The result is an integer: a high byte of 128 or more makes it negative. */
int XLTV_swap(int x) {
  int v = ((x & 0xFF) << 8) | ((x >> 8) & 0xFF);
  return v >= 32768 ? v - 65536 : v;
}
