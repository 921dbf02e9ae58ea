/* Text layouts of written items: the translator's write formats turned into Turbo Pascal's
   layouts of integers, characters, strings and reals.  write and str share them.  Reals take
   Turbo Pascal 3's layouts, or those of the later versions in a program written for them
   (XLT_later_layouts).  The items are laid out into a buffer (xlt_text_t), which the caller
   writes out in one piece or assigns to a string. */
#include <math.h>
#include <stdarg.h>
#include <stdint.h>

#include "xlt_local.h"

/* Two decimal digits of each number below 100. */
static const char digit_pairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

/* The six digits of n < 10^6 at q. */
static inline void six_digits(char *q, uint32_t n) {
  uint32_t a = n / 10000, b = n % 10000;
  memcpy(q, digit_pairs + 2 * a, 2);
  memcpy(q + 2, digit_pairs + 2 * (b / 100), 2);
  memcpy(q + 4, digit_pairs + 2 * (b % 100), 2);
}

/* Room for k more characters at the end of the text; the buffer grows on the heap when the
   caller's room is full. */
static char *grow(xlt_text_t *t, size_t k) {
  size_t cap = t->cap * 2;
  char *p;
  while (cap < t->n + k) cap *= 2;
  p = t->heap ? realloc(t->heap, cap) : malloc(cap);
  if (!p) XLT_runtime_error(XLT_ERR_HEAP);
  if (!t->heap) memcpy(p, t->p, t->n);
  t->p = t->heap = p;
  t->cap = cap;
  return p + t->n;
}

static inline char *room(xlt_text_t *t, size_t k) {
  return t->n + k <= t->cap ? t->p + t->n : grow(t, k);
}

static void pad(xlt_text_t *t, int n) {
  if (n > 0) {
    memset(room(t, (size_t)n), ' ', (size_t)n);
    t->n += (size_t)n;
  }
}

static void put_text(xlt_text_t *t, int width, const char *text, size_t len) {
  char *p;
  size_t blanks = width > (int)len ? (size_t)width - len : 0;
  p = room(t, blanks + len);
  if (blanks) memset(p, ' ', blanks);
  memcpy(p + blanks, text, len);
  t->n += blanks + len;
}

static inline void put_char(xlt_text_t *t, char c) {
  *room(t, 1) = c;
  ++t->n;
}

static inline void put_string(xlt_text_t *t, const char *str) {
  size_t n;
  if (!str) str = "(null)";
  n = strlen(str);
  memcpy(room(t, n), str, n);
  t->n += n;
}

/* The decimal digits of v, after its sign, laid out to end at `end` (12 places are enough);
   where they start. */
static inline char *int_digits(char *end, int v) {
  char *q = end;
  unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v;
  for (; u >= 100; u /= 100) q -= 2, memcpy(q, digit_pairs + 2 * (u % 100), 2);
  if (u >= 10) q -= 2, memcpy(q, digit_pairs + 2 * u, 2);
  else *--q = (char)('0' + u);
  if (v < 0) *--q = '-';
  return q;
}

/* An integer in decimal, right-aligned in `width`. */
static void put_int(xlt_text_t *t, int width, int v) {
  char buf[12], *q = int_digits(buf + sizeof buf, v);
  if (width <= 0) {
    size_t n = (size_t)(buf + sizeof buf - q);
    char *p = room(t, n);
    do *p++ = *q++;
    while (q < buf + sizeof buf);
    t->n += n;
  } else {
    put_text(t, width, q, (size_t)(buf + sizeof buf - q));
  }
}

/* The exponent of a floating-point form: E, its sign, at least two digits. */
static char *put_exponent(char *q, int exp) {
  unsigned u = exp < 0 ? 0u - (unsigned)exp : (unsigned)exp;
  *q++ = 'E';
  *q++ = exp < 0 ? '-' : '+';
  if (u >= 100) *q++ = (char)('0' + u / 100), u %= 100;
  *q++ = (char)('0' + u / 10);
  *q++ = (char)('0' + u % 10);
  return q;
}

/* For the later versions' layouts: the decimal digits of |x| (15 significant places, which
   hides the binary noise of a double), rounded to the nearest (a tie to the even one) as the
   C library's "%.14e" has them.  Most doubles take them from exact integer arithmetic in 128
   bits; the others (below about 1e-7, from about 1e38) from the C library. */
typedef unsigned __int128 u128_t;
static u128_t pow10_128[39];
static int pow10_128_bits[39]; /* the bit length of each */

static int exact_digits(double ax, uint64_t *d15, int *exp) {
  uint64_t bits, m, y;
  int q, e, k, nbits, dbits, up;
  u128_t num, den, quot, rem;
  if (!pow10_128[0]) {
    int i;
    for (pow10_128[0] = 1, i = 1; i < 39; ++i) pow10_128[i] = pow10_128[i - 1] * 10;
    for (i = 0; i < 39; ++i) {
      uint64_t high = (uint64_t)(pow10_128[i] >> 64);
      pow10_128_bits[i] = high ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll((uint64_t)pow10_128[i]);
    }
  }
  memcpy(&bits, &ax, sizeof bits);
  if (bits >> 52 == 0 || bits >> 52 >= 0x7ff) return 0;
  m = (bits & (((uint64_t)1 << 52) - 1)) | (uint64_t)1 << 52;
  q = (int)(bits >> 52) - 1075;   /* ax = m * 2^q, 2^(q+52) <= ax < 2^(q+53) */
  e = ((q + 52) * 78913) >> 18;   /* 10^e <= ax < 10^(e+2) */
  k = 14 - e;                     /* 10^14 <= ax * 10^k < 10^16 */
  if (k > 38 || k < -38) return 0;
  q += __builtin_ctzll(m);
  m >>= __builtin_ctzll(m);
  /* ax * 10^k = num / den */
  nbits = 64 - __builtin_clzll(m) + (q > 0 ? q : 0) + (k > 0 ? pow10_128_bits[k] : 0);
  dbits = (q < 0 ? -q : 0) + (k < 0 ? pow10_128_bits[-k] : 0);
  if (nbits > 127 || dbits > 126) return 0;
  num = m;
  if (q > 0) num <<= q;
  if (k > 0) num *= pow10_128[k];
  den = 1;
  if (q < 0) den <<= -q;
  if (k < 0) den *= pow10_128[-k];
  quot = num / den;
  rem = num - quot * den;
  y = (uint64_t)quot; /* below 10^16 */
  if (y >= (uint64_t)1000000000000000ULL) { /* 16 digits: the last one goes */
    unsigned last = (unsigned)(y % 10);
    y /= 10;
    ++e;
    up = last > 5 || (last == 5 && (rem != 0 || (y & 1)));
  } else {
    up = 2 * rem > den || (2 * rem == den && (y & 1));
  }
  if (up && ++y == (uint64_t)1000000000000000ULL) y /= 10, ++e;
  *d15 = y;
  *exp = e;
  return 1;
}

/* Fills digits[0..14], ended by a NUL, and returns the power of ten of digits[0]. */
static int raw_digits(double ax, char digits[16]) {
  char tmp[40];
  uint64_t d15;
  int exp;
  if (ax == 0) {
    memset(digits, '0', 15);
    digits[15] = '\0';
    return 0;
  }
  if (exact_digits(ax, &d15, &exp)) {
    unsigned first = (unsigned)(d15 / 1000000000000ULL);
    uint64_t rest = d15 % 1000000000000ULL;
    digits[0] = (char)('0' + first / 100);
    memcpy(digits + 1, digit_pairs + 2 * (first % 100), 2);
    six_digits(digits + 3, (uint32_t)(rest / 1000000));
    six_digits(digits + 9, (uint32_t)(rest % 1000000));
    digits[15] = '\0';
    return exp;
  }
  snprintf(tmp, sizeof tmp, "%.14e", ax); /* d.dddddddddddddde+XX */
  digits[0] = tmp[0];
  memcpy(digits + 1, tmp + 2, 14);
  digits[15] = '\0';
  return atoi(tmp + 17);
}

/* Rounds those digits half away from zero after `keep` digits (none when keep < 0), zeros
   after them; a carry out of the first digit raises the power of ten, which is returned. */
static int round_raw(char digits[16], int keep, int exp) {
  int i;
  if (keep < 0) {
    memset(digits, '0', 15);
    return exp;
  }
  if (keep < 15) {
    if (digits[keep] >= '5') {
      for (i = keep - 1; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits[0] = '1';
        if (keep == 0) keep = 1;
        ++exp;
      }
    }
    memset(digits + keep, '0', (size_t)(15 - keep));
  }
  return exp;
}

/* The digit of 10^power in a rounded digit string. */
static char digit_at(const char digits[16], int exp, int power) {
  int i = exp - power;
  return i >= 0 && i < 15 ? digits[i] : '0';
}

/* The later versions' floating-point form: a blank or minus sign, one digit, the point,
   `digits` digits, and an exponent of at least two digits with its sign. */
static void put_real_later(xlt_text_t *t, double x, int width, int digits) {
  char buf[64], d[16], *q = buf;
  int exp = 0;
  if (digits < 1) digits = 1;
  if (digits > 10) digits = 10;
  if (!isfinite(x)) {
    int len = snprintf(buf, sizeof buf, "%c%E", signbit(x) ? '-' : ' ', fabs(x));
    put_text(t, width, buf, (size_t)len);
    return;
  }
  if (x == 0) memset(d, '0', 15);
  else exp = round_raw(d, digits + 1, raw_digits(fabs(x), d));
  *q++ = x < 0 ? '-' : ' ';
  *q++ = d[0];
  *q++ = '.';
  memcpy(q, d + 1, (size_t)digits);
  q = put_exponent(q + digits, exp);
  put_text(t, width, buf, (size_t)(q - buf));
}

/* The later versions' fixed form: `prec` decimals, right-aligned in `width`. */
static void put_fixed_later(xlt_text_t *t, double x, int width, int prec) {
  char d[16], *buf, *q;
  int exp, power, top, len, blanks, negative;
  if (prec < 0) prec = 0;
  if (!isfinite(x)) {
    char inf[16];
    len = snprintf(inf, sizeof inf, "%f", x);
    put_text(t, width, inf, (size_t)len);
    return;
  }
  exp = raw_digits(fabs(x), d); /* the exponent before rounding */
  exp = round_raw(d, exp + 1 + prec, exp);
  negative = x < 0 && strspn(d, "0") < 15;
  top = exp > 0 ? exp : 0;
  len = negative + top + 1 + (prec > 0 ? prec + 1 : 0);
  blanks = width > len ? width - len : 0;
  q = buf = room(t, (size_t)(blanks + len));
  memset(q, ' ', (size_t)blanks);
  q += blanks;
  if (negative) *q++ = '-';
  for (power = top; power >= 0; --power) *q++ = digit_at(d, exp, power);
  if (prec > 0) {
    *q++ = '.';
    for (power = -1; power >= -prec; --power) *q++ = digit_at(d, exp, power);
  }
  t->n += (size_t)(q - buf);
}

/* Turbo Pascal 3's reals are 6 bytes: a 40-bit mantissa and an 8-bit exponent.  Their decimal
   digits are those of its own conversion, which works in that arithmetic with every step
   truncated: the value cut to 40 bits, its decimal exponent estimated from the binary one,
   divided (or multiplied) by that power of ten, times ten again when below 1, and its first
   12 digits taken.  A written real shows at most 11 significant digits, rounded half up on
   that digit string; the places after them are zeros. */
typedef struct {
  uint64_t m; /* 2^39 <= m < 2^40, or 0 */
  int e;      /* the value is m * 2^(e - 40) */
} r40_t;

static r40_t r40_make(unsigned __int128 p, int e) { /* p * 2^(e - 40), truncated */
  r40_t r;
  uint64_t high = (uint64_t)(p >> 64);
  int n = high ? 128 - __builtin_clzll(high) : (uint64_t)p ? 64 - __builtin_clzll((uint64_t)p) : 0;
  if (n > 40) p >>= n - 40;
  else p <<= 40 - n;
  r.m = (uint64_t)p;
  r.e = e + n - 40;
  return r;
}

static r40_t r40_mul(r40_t a, r40_t b) {
  return r40_make((unsigned __int128)a.m * b.m, a.e + b.e - 40);
}

static r40_t r40_div(r40_t a, r40_t b) {
  return r40_make(((unsigned __int128)a.m << 64) / b.m, a.e - b.e - 24);
}

/* 10^k cut to 40 bits; exact up to 10^38, nearly so (64 bits kept) beyond, where only a
   C double can reach.  The powers a double needs are made once, in one pass. */
#define R40_POWERS 330
static r40_t r40_powers[R40_POWERS];
static int r40_powers_made;

static void r40_make_powers(void) {
  unsigned __int128 p = 1;
  int i, e = 40;
  for (i = 0; i < R40_POWERS; ++i) {
    r40_powers[i] = r40_make(p, e);
    if (i >= 38)
      while (p >> 64) p >>= 1, ++e;
    p *= 10;
  }
  r40_powers_made = 1;
}

static inline r40_t r40_pow10(int k) {
  if (!r40_powers_made) r40_make_powers();
  if (k < 0) k = 0;
  if (k >= R40_POWERS) k = R40_POWERS - 1; /* past any double */
  return r40_powers[k];
}

/* The 12 digits of |x| (x not 0) into ds, and the power of ten of ds[0]. */
static int tp3_digits(double ax, char ds[13]) {
  r40_t r, y;
  int e2, e10;
  uint64_t n, bits;
  memcpy(&bits, &ax, sizeof bits);
  if (bits >> 52 != 0) { /* normal: ax = f * 2^e2, 0.5 <= f < 1, f's first 40 bits kept */
    e2 = (int)(bits >> 52) - 1022;
    r.m = ((bits & (((uint64_t)1 << 52) - 1)) | (uint64_t)1 << 52) >> 13;
  } else {
    double f = frexp(ax, &e2);
    r.m = (uint64_t)ldexp(f, 40);
  }
  r.e = e2;
  e10 = (e2 * 78913) >> 18; /* floor(e2 * log10(2)) for any exponent of a double */
  if (e10 > 0) y = r40_div(r, r40_pow10(e10));
  else if (e10 < 0) y = r40_mul(r, r40_pow10(-e10));
  else y = r;
  if (y.e < 1) y = r40_mul(y, r40_pow10(1)), --e10; /* below 1 */
  if (y.e > 4 || (y.e == 4 && y.m >= (uint64_t)10 << 36)) y = r40_div(y, r40_pow10(1)), ++e10;
  /* 1 <= y < 10 here: the 12 digits are below 10^12 */
  n = (uint64_t)(((unsigned __int128)y.m * 100000000000ULL) >> (40 - y.e));
  six_digits(ds, (uint32_t)(n / 1000000));
  six_digits(ds + 6, (uint32_t)(n % 1000000));
  ds[12] = '\0';
  return e10;
}

/* Rounds the 12 digits to their first `keep` (half up; none when keep < 0), zeros after them;
   a carry out of the first digit raises *e10. */
static void tp3_round(char ds[13], int keep, int *e10) {
  int i;
  if (keep >= 12) return;
  if (keep < 0) {
    memset(ds, '0', 12);
    return;
  }
  if (ds[keep] >= '5') {
    for (i = keep - 1; i >= 0 && ds[i] == '9'; --i) ds[i] = '0';
    if (i >= 0) {
      ++ds[i];
    } else {
      memmove(ds + 1, ds, 11);
      ds[0] = '1';
      ++*e10;
      ++keep;
    }
  }
  memset(ds + keep, '0', (size_t)(12 - keep));
}

/* The floating-point form: a minus sign for a negative number (no place for a plus), one
   digit, the point, 1 to 10 digits as the width allows, and the exponent. */
static void put_real(xlt_text_t *t, double x, int width) {
  char buf[40], ds[13] = "000000000000", *q = buf;
  int e10 = 0, digits;
  if (!isfinite(x)) {
    put_real_later(t, x, width, 10);
    return;
  }
  digits = width - (x < 0 ? 7 : 6);
  if (digits < 1) digits = 1;
  if (digits > 10) digits = 10;
  if (x != 0) {
    e10 = tp3_digits(fabs(x), ds);
    tp3_round(ds, digits + 1, &e10);
  }
  if (x < 0) *q++ = '-';
  *q++ = ds[0];
  *q++ = '.';
  memcpy(q, ds + 1, (size_t)digits);
  q = put_exponent(q + digits, e10);
  put_text(t, width, buf, (size_t)(q - buf));
}

/* `prec` decimals (0 to 24), right-aligned in `width`; a negative number keeps its minus sign
   when it rounds to zero. */
static void put_fixed(xlt_text_t *t, double x, int width, int prec) {
  char ds[13] = "000000000000", *buf, *q;
  int e10 = 0, power, len, keep, top, blanks;
  if (!isfinite(x)) {
    put_fixed_later(t, x, width, prec);
    return;
  }
  if (x != 0) {
    e10 = tp3_digits(fabs(x), ds);
    keep = e10 + 1 + prec;
    tp3_round(ds, keep < 11 ? keep : 11, &e10);
  }
  top = e10 > 0 ? e10 : 0;
  len = (x < 0) + top + 1 + (prec > 0 ? prec + 1 : 0);
  blanks = width > len ? width - len : 0;
  q = buf = room(t, (size_t)(blanks + len));
  memset(q, ' ', (size_t)blanks);
  q += blanks;
  if (x < 0) *q++ = '-';
  for (power = top; power >= -prec; --power) {
    int i = e10 - power;
    if (power == -1) *q++ = '.';
    *q++ = i >= 0 && i < 12 ? ds[i] : '0';
  }
  t->n += (size_t)(q - buf);
}

const char *xlt_parse_spec(const char *p, spec_t *s, va_list *ap) {
  int field = 0;
  memset(s, 0, sizeof *s);
  for (;;) {
    if (*p == '*') {
      s->stars[field] = 1;
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      int n = 0;
      while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
      if (field == 0) s->width = n, s->has_width = 1;
      else if (field == 1) s->prec = n, s->has_prec = 1;
    }
    if (*p != '.' || field == 2) break;
    ++p;
    ++field;
  }
  s->nprec = field;
  if (p[0] == 'h' && p[1] == 'h') s->byte = 1, p += 2;
  else if (p[0] == 'h') s->half = 1, ++p;
  if (*p == 'l') s->wide = p[1] == 'd', ++p;
  s->conv = *p ? *p++ : '?';
  if (s->conv == 'u') s->conv = 'd', s->unsig = 1;
  if (s->conv == 'f' || s->conv == 'e') {
  } else if (s->conv != 'd' && s->conv != 'c' && s->conv != 's') {
    s->conv = '?';
  }
  /* Consume the "*" arguments.  A character array gets a trailing ".*" whose
     argument (its size) is written only when the item has no width of its own. */
  {
    int i;
    int array_star = s->conv == 's' && field > 0 && s->stars[field];
    int own_width = s->stars[0] || s->has_width;
    for (i = 0; i <= field; ++i) {
      int v;
      if (!s->stars[i] || (array_star && i == field && own_width)) continue;
      v = va_arg(*ap, int);
      if (i == 0) s->width = v, s->has_width = 1;
      else s->prec = v, s->has_prec = 1;
    }
    if (array_star && own_width) s->has_prec = 0;
  }
  return p;
}

/* Set by a program that uses constructs of the later Turbo versions: its reals are written as
   those versions write them. */
int XLT_later_layouts;

/* A real item: "lf" with decimals is the fixed form, else the floating-point one, in the
   item's width ("%*.10le", "%*lf" from str) or the default. */
static void put_real_item(xlt_text_t *t, double d, const spec_t *s, int width) {
  int fixed = s->conv == 'f' && s->has_prec;
  int own_width = s->has_width && (s->stars[0] || s->conv == 'f');
  if (XLT_later_layouts) {
    if (fixed) put_fixed_later(t, d, width, s->prec);
    else if (own_width) put_real_later(t, d, width, width - 7);
    else put_real_later(t, d, 0, 10); /* the default: 17 places */
    return;
  }
  if (fabs(d) < 0x1p-128) d = 0; /* below the 6-byte real's range there is only zero */
  if (fixed && s->prec >= 0 && s->prec < 25) put_fixed(t, d, width, s->prec);
  else if (fixed || own_width) put_real(t, d, width); /* decimals out of 0..24: this form too */
  else put_real(t, d, 18);                           /* the default */
}

/* One item of a text write, in Turbo Pascal's layout.  For str (`in_str`), Turbo Pascal 3
   takes a negative width as a huge one: the string is filled with blanks. */
static void put_item(xlt_text_t *t, const spec_t *s, va_list *ap, int in_str) {
  int width = s->width > 0 ? s->width : 0;
  if (in_str && s->width < 0 && !XLT_later_layouts) width = XLT_MAXSTR + 1;
  switch (s->conv) {
    case 'd':
      put_int(t, width, va_arg(*ap, int));
      break;
    case 'c': {
      char c = (char)va_arg(*ap, int);
      put_text(t, width, &c, 1);
      break;
    }
    case 's': {
      const char *str = va_arg(*ap, const char *);
      if (!str) str = "(null)";
      put_text(t, width, str, s->has_prec ? strnlen(str, s->prec > 0 ? (size_t)s->prec : 0) : strlen(str));
      break;
    }
    case 'f':
    case 'e':
      put_real_item(t, va_arg(*ap, double), s, width);
      break;
    default:
      /* Sets and arrays other than of characters cannot be written in Turbo
         Pascal; the item is skipped, keeping only its width. */
      (void)va_arg(*ap, void *);
      pad(t, width);
      break;
  }
}

static void text_start(xlt_text_t *t) {
  t->p = t->local;
  t->n = 0;
  t->cap = sizeof t->local;
  t->heap = NULL;
}

int xlt_int_to_string(char *dst, int capacity, int width, int v) {
  char buf[12], *q = int_digits(buf + sizeof buf, v);
  int len, blanks, n;
  len = (int)(buf + sizeof buf - q);
  blanks = width > len ? width - len : 0;
  if (blanks + len <= capacity) { /* as nearly always */
    if (blanks) memset(dst, ' ', (size_t)blanks);
    xlt_copy(dst + blanks, q, (size_t)len);
    dst[blanks + len] = '\0';
  } else {
    n = blanks < capacity ? blanks : capacity;
    memset(dst, ' ', (size_t)n);
    memcpy(dst + n, q, (size_t)(capacity - n));
    dst[capacity] = '\0';
  }
  return blanks + len;
}

void xlt_format_into(xlt_text_t *t, const char *format, va_list *ap, int in_str) {
  const char *p;
  text_start(t);
  for (p = format; *p;) {
    spec_t s;
    /* the items without a width first: integers, characters and strings */
    if (p[0] == '%' && (p[1] == 'd' || p[1] == 'c' || p[1] == 's')) {
      if (p[1] == 'd') put_int(t, 0, va_arg(*ap, int));
      else if (p[1] == 'c') put_char(t, (char)va_arg(*ap, int));
      else put_string(t, va_arg(*ap, const char *));
      p += 2;
      continue;
    }
    if (*p != '%') {
      const char *q = p;
      size_t n;
      while (*q && *q != '%') ++q;
      n = (size_t)(q - p);
      memcpy(room(t, n), p, n);
      t->n += n;
      p = q;
      continue;
    }
    p = xlt_parse_spec(p + 1, &s, ap);
    put_item(t, &s, ap, in_str);
  }
}

void xlt_format_text(FILE *fp, const char *format, va_list *ap) {
  xlt_text_t t;
  xlt_format_into(&t, format, ap, 0);
  fwrite(t.p, 1, t.n, fp);
  free(t.heap);
}

char *xlt_format_alloc_str(const char *format, va_list *ap, size_t *size, int in_str) {
  xlt_text_t t;
  char *text;
  xlt_format_into(&t, format, ap, in_str);
  text = malloc(t.n + 1);
  if (text) {
    memcpy(text, t.p, t.n);
    text[t.n] = '\0';
    *size = t.n;
  }
  free(t.heap);
  return text;
}

char *xlt_format_alloc(const char *format, va_list *ap, size_t *size) {
  return xlt_format_alloc_str(format, ap, size, 0);
}
