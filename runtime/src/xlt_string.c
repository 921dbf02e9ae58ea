/* Strings: NUL-terminated char arrays holding at most 255 characters. */
#include <math.h>
#include <stdarg.h>
#include <stdlib.h>

#include "xlt_local.h"

#define XLT_RING 64 /* a power of two */

static char ring[XLT_RING][XLT_MAXSTR + 1];
static unsigned ring_next;

/* The temporary string made last and its length (XLT_known_at, XLT_known_len in turbo.h):
   an assignment or an operation taking it (s := a + b, a + b + c) need not measure it again.
   Only the library writes into the ring, and a slot taken anew forgets it. */
const char *XLT_known_at;
size_t XLT_known_len;

static inline char *temp_slot(void) {
  char *s = ring[ring_next];
  ring_next = (ring_next + 1) & (XLT_RING - 1);
  if (s == XLT_known_at) XLT_known_at = NULL;
  return s;
}

/* The length of s: looked up when s is the temporary made last, else counted. */
static inline size_t measure(const char *s) { return s == XLT_known_at ? XLT_known_len : strlen(s); }

/* The same, at most max. */
static inline size_t measure_max(const char *s, size_t max) {
  size_t n = measure(s);
  return n < max ? n : max;
}

/* Ends the temporary r at n characters and remembers its length. */
static inline char *made(char *r, size_t n) {
  r[n] = '\0';
  XLT_known_at = r;
  XLT_known_len = n;
  return r;
}

/* A string variable written by the library is not the known temporary any more. */
static inline void written(const char *s) {
  if (s == XLT_known_at) XLT_known_at = NULL;
}

char *xlt_temp_string(void) {
  char *s = temp_slot();
  s[0] = '\0';
  return s;
}

/* Copies at most max characters of src to dst and terminates it (src may overlap dst). */
static inline void copy_bounded(char *dst, const char *src, size_t max) {
  size_t n;
  if (src == XLT_known_at) {
    n = XLT_known_len;
    XLT_known_at = NULL; /* dst may be src */
  } else {
    n = strlen(src);
    written(dst);
  }
  if (n > max) n = max;
  memmove(dst, src, n);
  dst[n] = '\0';
}

char *XLT_value_copy(char *buf, const char *s, int n) {
  if (n < 1) return buf;
  copy_bounded(buf, s, (size_t)n - 1);
  return buf;
}

void XLTA_str_assign(char *dst, const char *src) { copy_bounded(dst, src, XLT_MAXSTR); }

/* The same, cut to the target's declared length as Turbo Pascal does. */
void XLTA_str_assign_n(char *dst, int capacity, const char *src) {
  if ((unsigned)capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  copy_bounded(dst, src, (size_t)capacity);
}

void XLTA_arr_assign(void *dst, const void *src, size_t n) { memmove(dst, src, n); }

/* Sets the length of s: characters past the old end become blanks. */
void XLT_change_strlen(char *s, int len) {
  int old = (int)strlen(s);
  if (len < 0) len = 0;
  if (len > XLT_MAXSTR) len = XLT_MAXSTR;
  if (len > old) memset(s + old, ' ', (size_t)(len - old));
  s[len] = '\0';
  written(s);
}

void XLT_change_strlen_n(char *s, int capacity, int len) {
  if (capacity < 0 || capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  XLT_change_strlen(s, len > capacity ? capacity : len);
}

char *XLTS_ch2str(int c) {
  char *s = temp_slot();
  s[0] = (char)c;
  return made(s, 1);
}

/* A string given for a char must hold exactly one character. */
char XLTS_str2ch(const char *s) {
  if (s[0] == '\0' || s[1] != '\0') XLT_runtime_error(XLT_ERR_STRING_LENGTH);
  return s[0];
}

char *XLTS_result(const char *s) {
  size_t n = measure_max(s, XLT_MAXSTR);
  char *r = temp_slot();
  xlt_copy(r, s, n);
  return made(r, n);
}

int XLTS_chars_cmp(const char *chars, int n, const char *other, int other_is_array) {
  const unsigned char *a = (const unsigned char *)chars, *b = (const unsigned char *)other;
  int len = other_is_array ? n : (int)strlen(other), i;
  for (i = 0; i < n && i < len; i++)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return n < len ? -1 : n > len;
}

/* A concatenation over 255 characters is a run-time error. */
static void check_concat(size_t used) {
  if (used > XLT_MAXSTR) XLT_runtime_error(XLT_ERR_STRING_LENGTH);
}

/* The strings of ap up to the null pointer, joined. */
/* Appends the strings of ap, up to the null pointer, to r holding used characters. */
static char *concat_rest(char *r, size_t used, va_list ap) {
  const char *s;
  while ((s = va_arg(ap, const char *)) != NULL) {
    size_t n = measure(s);
    check_concat(used + n);
    memcpy(r + used, s, n);
    used += n;
  }
  return made(r, used);
}

/* a + b, written with the count 2 first: each operand measured once, the result's length
   remembered for its assignment.  More strings follow a count above 2, up to the null
   pointer. */
char *XLT_concat_counted(int count, const char *a, const char *b, ...) {
  if (count != 2 || b == NULL) {
    va_list ap;
    size_t la, lb;
    char *r;
    if (b == NULL) return XLT_concat_strings(a, (char *)0);
    r = temp_slot();
    la = measure(a);
    lb = measure(b);
    check_concat(la + lb);
    xlt_copy(r, a, la);
    xlt_copy(r + la, b, lb);
    va_start(ap, b);
    r = concat_rest(r, la + lb, ap);
    va_end(ap);
    return r;
  }
  return XLT_concat_pair(a, b);
}

char *XLT_concat_pair(const char *a, const char *b) {
  size_t la = measure(a), lb = measure(b);
  char *r;
  check_concat(la + lb);
  if (a == XLT_known_at) { /* a + b + c: the temporary a + b, used only here, grows in place */
    r = (char *)a;
    xlt_copy(r + la, b, lb);
    return made(r, la + lb);
  }
  r = temp_slot();
  xlt_copy(r, a, la);
  xlt_copy(r + la, b, lb);
  return made(r, la + lb);
}

char *XLT_concat_strings(const char *first, ...) {
  char *r = temp_slot();
  size_t used = measure(first);
  va_list ap;
  check_concat(used);
  memcpy(r, first, used);
  va_start(ap, first);
  r = concat_rest(r, used, ap);
  va_end(ap);
  return r;
}

char *XLT_concat_list(int counted, ...) {
  char *r;
  va_list ap;
  va_start(ap, counted);
  if (counted) (void)va_arg(ap, int);
  r = concat_rest(temp_slot(), 0, ap);
  va_end(ap);
  return r;
}

char *(XLTST_concat)(int n, ...) {
  char *r = temp_slot();
  size_t used = 0;
  va_list ap;
  va_start(ap, n);
  while (n-- > 0) {
    const char *s = va_arg(ap, const char *);
    size_t k = measure(s);
    check_concat(used + k);
    memcpy(r + used, s, k);
    used += k;
  }
  va_end(ap);
  return made(r, used);
}

/* copy, insert and delete name a character by an index of 1..255. */
static void check_index(int index) {
  if (index < 1 || index > XLT_MAXSTR) XLT_runtime_error(XLT_ERR_STRING_INDEX);
}

/* copy(s, index, count): an index past the end, or a count below 1, gives the empty string.
   s is measured no further than the characters taken. */
char *XLTST_copy(const char *s, int index, int count) {
  size_t len;
  char *r;
  check_index(index);
  if (count <= 0) return made(temp_slot(), 0);
  len = measure_max(s, (size_t)index - 1 + (size_t)count);
  if ((size_t)index > len) return made(temp_slot(), 0);
  len -= (size_t)index - 1;
  r = temp_slot();
  memcpy(r, s + index - 1, len);
  return made(r, len);
}

/* The empty string is found at once, even in the empty string. */
int XLTST_pos(const char *sub, const char *s) {
  const char *at;
  if (sub[0] == '\0') return 1;
  at = strstr(s, sub);
  return at ? (int)(at - s) + 1 : 0;
}

/* delete(s, index, count) moves the characters from index+count on down to index.  An index
   outside the string changes nothing; a count reaching past the end (or so large that the
   16-bit sum of index and count went negative) cuts the string before index; a negative count
   moves characters up, repeating those before index, and a sum of 0 names the length byte,
   which is an index error. */
void XLTST_delete_n(char *s, int capacity, int index, int count) {
  int len = (int)strlen(s), from, kept;
  long sum = (long)index + count;
  if (index < 1 || index > len) return;
  if (sum < 0 || sum > len) {
    written(s);
    s[index - 1] = '\0';
    return;
  }
  if (sum == 0) XLT_runtime_error(XLT_ERR_STRING_INDEX);
  written(s);
  from = (int)sum;
  kept = index - 1 + len - from + 1;
  if (kept > XLT_MAXSTR) XLT_runtime_error(XLT_ERR_STRING_LENGTH);
  if (capacity < 0 || capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  if (kept > capacity) kept = capacity;
  memmove(s + index - 1, s + from - 1, (size_t)(kept - (index - 1)));
  s[kept] = '\0';
}

void XLTST_delete(char *s, int index, int count) { XLTST_delete_n(s, XLT_MAXSTR, index, count); }

/* insert(src, s, index): an index past the end appends; a result over 255 characters is a
   run-time error, one over the declared length of s is cut to it.  s is changed in place: its
   tail moves up (as much of it as stays within the capacity), then src goes in. */
void XLTST_insert_n(const char *src, char *s, int capacity, int index) {
  char copy[XLT_MAXSTR + 1];
  size_t len, n, at, cap, room, tail;
  check_index(index);
  len = strlen(s);
  n = measure(src);
  if (len + n > XLT_MAXSTR) XLT_runtime_error(XLT_ERR_STRING_LENGTH);
  if ((unsigned)capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  cap = (size_t)capacity;
  at = (size_t)index > len ? len : (size_t)index - 1;
  if ((uintptr_t)src <= (uintptr_t)s + cap && (uintptr_t)s <= (uintptr_t)src + n) { /* src overlaps s */
    memcpy(copy, src, n);
    src = copy;
  }
  written(s);
  if (at >= cap) { /* nothing fits past the capacity (s longer than it stays as it is) */
    if (len > cap) s[cap] = '\0';
    return;
  }
  room = cap - at; /* characters that fit from at on */
  if (n >= room) {
    memcpy(s + at, src, room);
    s[cap] = '\0';
    return;
  }
  tail = len - at;
  if (tail > room - n) tail = room - n;
  memmove(s + at + n, s + at, tail);
  memcpy(s + at, src, n);
  s[at + n + tail] = '\0';
}

void XLTST_insert(const char *src, char *s, int index) { XLTST_insert_n(src, s, XLT_MAXSTR, index); }

/* str(x:w:d, s): the value laid out as write would, then assigned to the string (cut to its
   declared length). */
int XLT_sprintf_n(char *dst, int capacity, const char *format, ...) {
  xlt_text_t text;
  size_t n;
  va_list ap;
  int width = 0, value;
  if (capacity < 0 || capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  va_start(ap, format);
  /* str(i, s) and str(i:w, s) of an integer, the most common, without the format's parser */
  if (format[0] == '%' && ((format[1] == 'd' && !format[2]) || (format[1] == '*' && format[2] == 'd' && !format[3])) &&
      (format[1] == 'd' || (width = va_arg(ap, int)) >= 0)) {
    value = va_arg(ap, int);
    va_end(ap);
    return xlt_int_to_string(dst, capacity, width, value);
  } else {
    va_end(ap);
    va_start(ap, format);
    xlt_format_into(&text, format, &ap, 1);
  }
  va_end(ap);
  n = text.n < (size_t)capacity ? text.n : (size_t)capacity; /* str lays out numbers: no NUL */
  memcpy(dst, text.p, n);
  dst[n] = '\0';
  if (text.heap) free(text.heap);
  return (int)text.n;
}

/* val(s, v, code) reads s from its first character (a blank is no number) to its end.  code
   is 0, or the position of the character where reading stopped.  The empty string leaves v
   unchanged with code 0.  A character that cannot go on the number stores the value read up
   to it; a number out of range, or a broken one (an exponent without digits, a second
   decimal point), leaves v unchanged. */
static int is_digit(int c) { return c >= '0' && c <= '9'; }

static int hex_value(int c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/* An integer: a sign, then decimal digits or "$" and hexadecimal ones, gathered in a 16-bit
   word; a decimal number must fit -32768..32767 (checked at the end), a hexadecimal one is the
   word itself ($FFFF is -1). */
void XLTST_I_val(const char *s, int *v, int *code) {
  const char *p = s;
  unsigned long n = 0;
  int neg = 0, hex = 0;
  if (*p == '\0') {
    *code = 0;
    return;
  }
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  if (*p == '$') hex = *p++ == '$';
  for (; *p != '\0'; ++p) {
    int d = hex ? hex_value(*p) : is_digit(*p) ? *p - '0' : -1;
    if (d < 0) {
      *v = (int)(short)(neg ? 0u - n : n);
      *code = (int)(p - s) + 1;
      return;
    }
    n = n * (hex ? 16u : 10u) + (unsigned)d;
    if (n > 0xFFFFu) {
      *code = (int)(p - s) + 1;
      return;
    }
  }
  if (!hex && n > (neg ? 32768u : 32767u)) {
    *code = (int)(p - s) + 1;
    return;
  }
  *v = (int)(short)(neg ? 0u - n : n);
  *code = 0;
}

/* A real: a sign, digits with at most one decimal point (none at all is 0), then "e" or "E",
   a sign and one or two digits.  Its size must lie within 1E-38..1E38 (or be 0). */
void XLTST_R_val(const char *given, double *v, int *code) {
  char s[XLT_MAXSTR + 1], text[XLT_MAXSTR + 3]; /* text: s with a '0' put before its digits */
  size_t used = 0;
  const char *p = s;
  int stored = 1;
  double r;
  copy_bounded(s, given, XLT_MAXSTR);
  if (*p == '\0') {
    *code = 0;
    return;
  }
  if (*p == '+' || *p == '-') text[used++] = *p++;
  text[used++] = '0'; /* a mantissa without digits ("e5", ".") is 0 */
  for (; is_digit(*p); ++p) text[used++] = *p;
  if (*p == '.') {
    text[used++] = *p++;
    for (; is_digit(*p); ++p) text[used++] = *p;
    if (*p == '.') stored = 0;
  }
  if (stored && (*p == 'e' || *p == 'E')) {
    int digits = 0;
    text[used++] = *p++;
    if (*p == '+' || *p == '-') text[used++] = *p++;
    for (; digits < 2 && is_digit(*p); ++p, ++digits) text[used++] = *p;
    if (digits == 0) stored = 0;
  }
  text[used] = '\0';
  r = strtod(text, NULL);
  if (r == 0) r = 0; /* no negative zero */
  if (fabs(r) >= 1e38 || (r != 0 && fabs(r) < 1e-38)) stored = 0;
  *code = *p == '\0' ? 0 : (int)(p - s) + 1;
  if (!stored) {
    if (*code == 0) *code = (int)(p - s) + 1;
    return;
  }
  *v = r;
}

/* An integer variable of 1, 2 or 4 bytes, read and stored by its size. */
static int load_sized(const void *p, int size) {
  if (size == 1) return *(const unsigned char *)p;
  if (size == 2) return *(const short *)p;
  return *(const int *)p;
}

static void store_sized(void *p, int size, int v) {
  if (size == 1) *(unsigned char *)p = (unsigned char)v;
  else if (size == 2) *(short *)p = (short)v;
  else *(int *)p = v;
}

void XLTST_I_val_sized(const char *s, void *v, int vsize, void *code, int csize) {
  int value = load_sized(v, vsize), result;
  XLTST_I_val(s, &value, &result);
  store_sized(v, vsize, value);
  store_sized(code, csize, result);
}

/* The digits of a longint or a word (`top` its largest value, $ digits up to `hex_top`): the
   code is the position of the first character that does not fit, 0 when all do. */
static int sized_digits(const char *s, int64_t top, uint64_t hex_top, int64_t *v) {
  const char *p = s;
  uint64_t n = 0;
  int neg = 0, hex = 0;
  if (*p == '\0') return 0;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  if (*p == '$') hex = *p++ == '$';
  for (; *p != '\0'; ++p) {
    int d = hex ? hex_value(*p) : is_digit(*p) ? *p - '0' : -1;
    if (d < 0) return (int)(p - s) + 1;
    n = n * (hex ? 16u : 10u) + (unsigned)d;
    if (hex ? n > hex_top : n > (uint64_t)top + (uint64_t)(neg && top > 65535)) return (int)(p - s) + 1;
  }
  if (p == s + neg + hex) return (int)(p - s) + 1;
  if (hex && hex_top > 0xFFFFu && n > 0x7FFFFFFFu) n -= 0x100000000u; /* $80000000.. are negative */
  *v = neg ? -(int64_t)n : (int64_t)n;
  return 0;
}

void XLTST_L_val_sized(const char *s, int32_t *v, void *code, int csize) {
  int64_t value = 0;
  int result = sized_digits(s, 2147483647, 0xFFFFFFFFu, &value);
  if (result == 0) *v = (int32_t)value;
  store_sized(code, csize, result);
}

void XLTST_W_val_sized(const char *s, uint16_t *v, void *code, int csize) {
  int64_t value = 0;
  int result = sized_digits(s, 65535, 0xFFFFu, &value);
  if (result == 0 && value < 0) result = 1; /* a word has no sign */
  if (result == 0) *v = (uint16_t)value;
  store_sized(code, csize, result);
}

void XLTST_R_val_sized(const char *s, double *v, void *code, int csize) {
  int result;
  XLTST_R_val(s, v, &result);
  store_sized(code, csize, result);
}

/* The length of s as the character at index 0, in a ring of bytes so that a few such reads in
   one expression keep their values. */
char *XLT_length_slot(const char *s) {
  static char slots[16];
  static int next;
  char *slot = &slots[next];
  size_t n = strlen(s);
  next = (next + 1) % 16;
  *slot = (char)(n > XLT_MAXSTR ? XLT_MAXSTR : n);
  return slot;
}
