/* Text layouts of written items: the translator's write formats turned into Turbo Pascal's
   layouts of integers, characters, strings and reals.  write and str share them. */
#include <math.h>
#include <stdarg.h>

#include "xlt_local.h"

static void pad(FILE *fp, int n) {
  while (n-- > 0) putc(' ', fp);
}

/* The decimal digits of |x| (15 significant places, which hides the binary noise of a
   double) rounded half away from zero after `keep` digits, as Turbo Pascal rounds.
   Fills digits[0..14], ended by a NUL, and returns the power of ten of digits[0]. */
static int round_digits(double ax, int keep, char digits[16]) {
  char tmp[40];
  int exp, i;
  snprintf(tmp, sizeof tmp, "%.14e", ax); /* d.dddddddddddddde+XX */
  digits[0] = tmp[0];
  memcpy(digits + 1, tmp + 2, 14);
  digits[15] = '\0';
  exp = atoi(tmp + 17);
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

static void put_text(FILE *fp, int width, const char *text, size_t len) {
  pad(fp, width - (int)len);
  fwrite(text, 1, len, fp);
}

/* A real in Turbo Pascal's floating-point form: a blank or minus sign, one digit,
   the point, `digits` digits, and an exponent of at least two digits with its sign. */
static void put_real(FILE *fp, double x, int width, int digits) {
  char buf[64], d[16];
  int exp, len;
  if (digits < 1) digits = 1;
  if (digits > 10) digits = 10;
  if (!isfinite(x)) {
    len = snprintf(buf, sizeof buf, "%c%E", signbit(x) ? '-' : ' ', fabs(x));
  } else {
    exp = x == 0 ? 0 : round_digits(fabs(x), digits + 1, d);
    if (x == 0) memset(d, '0', 15);
    len = snprintf(buf, sizeof buf, "%c%c.%.*sE%c%02d", x < 0 ? '-' : ' ', d[0], digits, d + 1,
                   exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  }
  put_text(fp, width, buf, (size_t)len);
}

/* A real with `prec` decimals, right-aligned in `width`. */
static void put_fixed(FILE *fp, double x, int width, int prec) {
  char d[16], *buf;
  int exp, power, negative, len = 0;
  if (prec < 0) prec = 0;
  if (!isfinite(x)) {
    fprintf(fp, "%*f", width, x);
    return;
  }
  exp = round_digits(fabs(x), 15, d); /* the exponent before rounding */
  exp = round_digits(fabs(x), exp + 1 + prec, d);
  negative = x < 0 && strspn(d, "0") < 15;
  buf = malloc((size_t)(exp > 0 ? exp : 0) + (size_t)prec + 4);
  if (!buf) return;
  if (negative) buf[len++] = '-';
  for (power = exp > 0 ? exp : 0; power >= 0; --power) buf[len++] = digit_at(d, exp, power);
  if (prec > 0) {
    buf[len++] = '.';
    for (power = -1; power >= -prec; --power) buf[len++] = digit_at(d, exp, power);
  }
  put_text(fp, width, buf, (size_t)len);
  free(buf);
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
  if (*p == 'l') ++p;
  s->conv = *p ? *p++ : '?';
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

/* One item of a text write, in Turbo Pascal's layout. */
static void put_item(FILE *fp, const spec_t *s, va_list *ap) {
  int width = s->width > 0 ? s->width : 0;
  switch (s->conv) {
    case 'd':
      fprintf(fp, "%*d", width, va_arg(*ap, int));
      break;
    case 'c':
      fprintf(fp, "%*c", width, va_arg(*ap, int));
      break;
    case 's': {
      const char *str = va_arg(*ap, const char *);
      if (s->has_prec) fprintf(fp, "%*.*s", width, s->prec > 0 ? s->prec : 0, str);
      else fprintf(fp, "%*s", width, str);
      break;
    }
    case 'f': {
      double d = va_arg(*ap, double);
      if (s->has_prec) put_fixed(fp, d, width, s->prec);
      else if (s->has_width) put_real(fp, d, width, width - 7); /* str(r:w, s) as write(r:w) */
      else put_real(fp, d, 0, 10);
      break;
    }
    case 'e': {
      double d = va_arg(*ap, double);
      /* Without a width of its own (the "%18.10le" default) a real takes 17 places;
         with one it gets as many digits as fit, from 1 to 10. */
      if (s->stars[0]) put_real(fp, d, width, width - 7);
      else put_real(fp, d, 0, 10);
      break;
    }
    default:
      /* Sets and arrays other than of characters cannot be written in Turbo
         Pascal; the item is skipped, keeping only its width. */
      (void)va_arg(*ap, void *);
      pad(fp, width);
      break;
  }
}

void xlt_format_text(FILE *fp, const char *format, va_list *ap) {
  const char *p;
  for (p = format; *p;) {
    spec_t s;
    if (*p != '%') {
      putc(*p++, fp);
      continue;
    }
    p = xlt_parse_spec(p + 1, &s, ap);
    put_item(fp, &s, ap);
  }
}

char *xlt_format_alloc(const char *format, va_list *ap, size_t *size) {
  char *text = NULL;
  FILE *mem = open_memstream(&text, size);
  if (!mem) return NULL;
  xlt_format_text(mem, format, ap);
  fclose(mem);
  return text;
}
