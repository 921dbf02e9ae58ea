/* Strings: NUL-terminated char arrays holding at most 255 characters. */
#include <stdarg.h>
#include <stdlib.h>

#include "xlt_local.h"

#define XLT_RING 64

char *xlt_temp_string(void) {
  static char ring[XLT_RING][XLT_MAXSTR + 1];
  static int next;
  char *s = ring[next];
  next = (next + 1) % XLT_RING;
  s[0] = '\0';
  return s;
}

/* Copies at most max characters of src to dst and terminates it. */
static void copy_bounded(char *dst, const char *src, size_t max) {
  size_t n = strlen(src);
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
  if (capacity < 0 || capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  copy_bounded(dst, src, capacity);
}

void XLTA_arr_assign(void *dst, const void *src, size_t n) { memmove(dst, src, n); }

/* Sets the length of s: characters past the old end become blanks. */
void XLT_change_strlen(char *s, int len) {
  int old = (int)strlen(s);
  if (len < 0) len = 0;
  if (len > XLT_MAXSTR) len = XLT_MAXSTR;
  if (len > old) memset(s + old, ' ', (size_t)(len - old));
  s[len] = '\0';
}

void XLT_change_strlen_n(char *s, int capacity, int len) {
  if (capacity < 0 || capacity > XLT_MAXSTR) capacity = XLT_MAXSTR;
  XLT_change_strlen(s, len > capacity ? capacity : len);
}

char *XLTS_ch2str(int c) {
  char *s = xlt_temp_string();
  s[0] = (char)c;
  s[1] = '\0';
  return s;
}

char XLTS_str2ch(const char *s) { return s[0]; }

char *XLTS_result(const char *s) {
  char *r = xlt_temp_string();
  copy_bounded(r, s, XLT_MAXSTR);
  return r;
}

int XLTS_chars_cmp(const char *chars, int n, const char *other, int other_is_array) {
  const unsigned char *a = (const unsigned char *)chars, *b = (const unsigned char *)other;
  int len = other_is_array ? n : (int)strlen(other), i;
  for (i = 0; i < n && i < len; i++)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return n < len ? -1 : n > len;
}

/* Appends src to the result being built in dst, keeping within 255 characters. */
static void append_bounded(char *dst, const char *src) {
  size_t used = strlen(dst);
  if (used < XLT_MAXSTR) copy_bounded(dst + used, src, XLT_MAXSTR - used);
}

char *XLT_concat_list(int counted, ...) {
  char *r = xlt_temp_string();
  va_list ap;
  const char *s;
  va_start(ap, counted);
  if (counted) (void)va_arg(ap, int);
  while ((s = va_arg(ap, const char *)) != NULL) append_bounded(r, s);
  va_end(ap);
  return r;
}

char *(XLTST_concat)(int n, ...) {
  char *r = xlt_temp_string();
  va_list ap;
  va_start(ap, n);
  while (n-- > 0) append_bounded(r, va_arg(ap, const char *));
  va_end(ap);
  return r;
}

/* copy(s, index, count): an index past the end gives the empty string. */
char *XLTST_copy(const char *s, int index, int count) {
  char *r = xlt_temp_string();
  int len = (int)strlen(s);
  if (index < 1 || index > len || count <= 0) return r;
  if (count > len - index + 1) count = len - index + 1;
  memcpy(r, s + index - 1, (size_t)count);
  r[count] = '\0';
  return r;
}

int XLTST_pos(const char *sub, const char *s) {
  const char *at;
  if (sub[0] == '\0') return 0;
  at = strstr(s, sub);
  return at ? (int)(at - s) + 1 : 0;
}

void XLTST_delete(char *s, int index, int count) {
  int len = (int)strlen(s);
  if (index < 1 || index > len || count <= 0) return;
  if (count > len - index + 1) count = len - index + 1;
  memmove(s + index - 1, s + index - 1 + count, (size_t)(len - index - count + 2));
}

/* insert(src, s, index): an index past the end appends; the result keeps 255 characters. */
void XLTST_insert(const char *src, char *s, int index) {
  char buf[2 * XLT_MAXSTR + 2];
  int len = (int)strlen(s);
  if (index < 1) index = 1;
  if (index > len + 1) index = len + 1;
  memcpy(buf, s, (size_t)(index - 1));
  buf[index - 1] = '\0';
  strncat(buf, src, XLT_MAXSTR);
  strcat(buf, s + index - 1);
  copy_bounded(s, buf, XLT_MAXSTR);
}

void XLTST_insert_n(const char *src, char *s, int capacity, int index) {
  char buf[XLT_MAXSTR + 1];
  copy_bounded(buf, s, XLT_MAXSTR);
  XLTST_insert(src, buf, index);
  XLTA_str_assign_n(s, capacity, buf);
}

/* str(x:w:d, s): the value laid out as write would, then assigned to the string. */
int XLT_sprintf_n(char *dst, int capacity, const char *format, ...) {
  size_t size = 0;
  char *text;
  va_list ap;
  va_start(ap, format);
  text = xlt_format_alloc_str(format, &ap, &size, 1);
  va_end(ap);
  XLTA_str_assign_n(dst, capacity, text ? text : "");
  free(text);
  return (int)size;
}

/* val: leading blanks are skipped; code is 0, or the position of the first character
   that does not fit, and the variable is left unchanged on error. */
static int is_digit(int c) { return c >= '0' && c <= '9'; }

static int hex_value(int c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void XLTST_I_val(const char *s, int *v, int *code) {
  const char *p = s;
  long n = 0;
  int neg = 0, digits = 0;
  while (*p == ' ') ++p;
  if (*p == '+' || *p == '-') neg = *p++ == '-';
  if (*p == '$') {
    ++p;
    for (; hex_value(*p) >= 0 && n <= 0xFFFFFFL; ++p, ++digits) n = n * 16 + hex_value(*p);
  } else {
    for (; is_digit(*p) && n <= 2147483647L; ++p, ++digits) n = n * 10 + (*p - '0');
  }
  if (digits == 0 || *p != '\0' || n > 2147483647L) {
    *code = (int)(p - s) + 1;
    return;
  }
  *v = (int)(neg ? -n : n);
  *code = 0;
}

void XLTST_R_val(const char *s, double *v, int *code) {
  const char *p = s, *start;
  int digits = 0;
  while (*p == ' ') ++p;
  start = p;
  if (*p == '+' || *p == '-') ++p;
  for (; is_digit(*p); ++p) ++digits;
  if (*p == '.') {
    ++p;
    for (; is_digit(*p); ++p) ++digits;
  }
  if (digits > 0 && (*p == 'e' || *p == 'E')) {
    const char *e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (is_digit(*e)) {
      for (p = e; is_digit(*p); ++p) {
      }
    }
  }
  if (digits == 0 || *p != '\0') {
    *code = (int)(p - s) + 1;
    return;
  }
  *v = strtod(start, NULL);
  *code = 0;
}
