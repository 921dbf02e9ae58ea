/* Declarations shared by the library's own source files. */
#ifndef XLT_LOCAL_H
#define XLT_LOCAL_H
#define XLT_LIBRARY_BUILD /* the library defines the functions the macros hide */
#include "turbo.h"

#include <stdarg.h>
#include <stdint.h>
#include <string.h>

#define XLT_MAXSTR 255

/* Copies n bytes between places apart; the short copies of strings take a few moves of their
   own instead of a call. */
static inline void xlt_copy(char *d, const char *s, size_t n) {
  if (n - 8 <= 8) { /* 8 to 16 */
    uint64_t a, b;
    memcpy(&a, s, 8);
    memcpy(&b, s + n - 8, 8);
    memcpy(d, &a, 8);
    memcpy(d + n - 8, &b, 8);
  } else if (n - 4 < 4) { /* 4 to 7 */
    uint32_t a, b;
    memcpy(&a, s, 4);
    memcpy(&b, s + n - 4, 4);
    memcpy(d, &a, 4);
    memcpy(d + n - 4, &b, 4);
  } else if (n < 4) {
    if (n) {
      d[0] = s[0];
      d[n / 2] = s[n / 2];
      d[n - 1] = s[n - 1];
    }
  } else {
    memcpy(d, s, n);
  }
}

/* One of a ring of string buffers, so that results of nested calls stay valid. */
char *xlt_temp_string(void);

/* Reports once on standard error that a routine is not supported. */
#define XLT_UNSUPPORTED(name)                                                   \
  do {                                                                          \
    static int reported_;                                                       \
    if (!reported_) {                                                           \
      reported_ = 1;                                                            \
      fprintf(stderr, "%s: not supported by this run-time library\n", (name));  \
    }                                                                           \
  } while (0)

/* One conversion of a format string: "%", a width and any precisions ("*" or digits),
   then the letters d, hd (a number read into a 16-bit integer), hhd (into a byte), c, s, lf, le
   or ?. */
typedef struct {
  int width, has_width;
  int prec, has_prec;
  int stars[3];      /* which fields were "*": width, then up to two precisions */
  int nprec;
  int byte;          /* "hh": the item read is a byte */
  int half;          /* "h": the item read is a 16-bit integer */
  int wide;          /* "ld": the item read is a 32-bit longint */
  int unsig;         /* "hu": the item read is a word, 0..65535 */
  char conv;         /* 'd', 'c', 's', 'f' (fixed real), 'e' (floating real), '?' */
} spec_t;
/* Reads the conversion after a "%" at p into *s, taking the "*" arguments from ap; returns the
   text after it. */
const char *xlt_parse_spec(const char *p, spec_t *s, va_list *ap);

/* The text of the items of one write or str: in the room of the caller's `local`, or on the
   heap (`heap`, to be freed) when it grows past it. */
typedef struct {
  char *p;
  size_t n, cap;
  char *heap;
  char local[512];
} xlt_text_t;
/* Lays out the items of a write format (the translator's conversions) as Turbo Pascal does in
   text, into t (which it sets up); for str (in_str 1) a negative width fills the string
   with blanks. */
void xlt_format_into(xlt_text_t *t, const char *format, va_list *ap, int in_str);
/* str of an integer right-aligned in width straight into dst (at most capacity characters);
   the length of the whole layout. */
int xlt_int_to_string(char *dst, int capacity, int width, int v);
/* Writes the items of a write format as Turbo Pascal lays them out in text. */
void xlt_format_text(FILE *fp, const char *format, va_list *ap);
/* The same text in a new heap buffer (NULL when memory is short), its length in *size. */
char *xlt_format_alloc(const char *format, va_list *ap, size_t *size);
/* The same for str (in_str 1): a negative width fills the string with blanks. */
char *xlt_format_alloc_str(const char *format, va_list *ap, size_t *size, int in_str);

/* Turbo Pascal's run-time error numbers, and the report that ends the program. */
enum {
  XLT_ERR_OVERFLOW = 0x01,
  XLT_ERR_DIVISION = 0x02,
  XLT_ERR_SQRT = 0x03,
  XLT_ERR_LN = 0x04,
  XLT_ERR_STRING_LENGTH = 0x10, /* a string result over 255, a string not one long as a char */
  XLT_ERR_STRING_INDEX = 0x11,  /* copy, insert or delete at an index outside 1..255 */
  XLT_ERR_REAL_TO_INTEGER = 0x92,
  XLT_ERR_HEAP = 0xFF
};
void XLT_runtime_error(int code);

/* Follows the cursor through text written to standard output (wherex, wherey). */
void xlt_screen_track(const char *text, size_t n);
int xlt_kbd_key(void);

/* The graphics screen (xlt_graph.c): whether a graphics mode is on, text written to the
   screen drawn into it, the text cursor, clearing, and the way back to text. */
int xlt_graphics_active(void);
void xlt_graph_text(const char *text, size_t n);
void xlt_graph_gotoxy(int x, int y);
void xlt_graph_clear(void);
void xlt_graph_textmode(void);
/* The 8x8 character cells (xlt_font.c): one byte per row, top row first, the leftmost dot
   in the high bit. */
extern const unsigned char xlt_font8x8[256][8];

/* An I/O error: kept for ioresult, and under {$I+} the end of the program. */
void xlt_io_error(int code);
/* Whether an I/O operation may go on: not while an error waits for ioresult (under {$I+} the
   program ends there). */
int xlt_io_goes_on(void);

/* Result of the last file operation, returned and cleared by XLTF_ioresult. */
extern int xlt_io_status;
#endif
