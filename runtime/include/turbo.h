/* Run-time library of translated Turbo Pascal programs.
 *
 * Translated programs are old-style C (compiled with -std=gnu89 or later); every
 * prototype below therefore takes the promoted types that such calls pass: a Pascal
 * char arrives as an int, a real as a double, a string or character array as char *,
 * and a VAR argument as a pointer.
 *
 * Strings are NUL-terminated char arrays one element longer than their declared
 * length; element 0 is the first character.  The library does not know the declared
 * length of a destination, so assignments truncate to 255 characters only.
 */
#ifndef TURBO_H
#define TURBO_H

/* A translated program's main body becomes XLT_program_main; the library's main runs it and
   ends with status 0 (or halt's code), whatever value the body gives back.  Code that brings
   its own main defines XLT_KEEP_MAIN before including this header. */
#ifndef XLT_KEEP_MAIN
#define main XLT_program_main
#endif

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define huge

typedef unsigned char bool; /* one byte, as in Turbo Pascal */
typedef char *address;
typedef char XLT_string_type[256];

/* A record whose fields C would pad apart is packed, as Turbo Pascal's records are: its fields
   may then lie at addresses their types would not be aligned to, which this machine reads and
   writes as it does aligned ones. */
#define XLT_PACKED __attribute__((packed))

/* A set of 0..255, one bit per element (smaller sets: TURBOSET1 .. TURBOSET31 below). */
typedef struct { unsigned char bits[32]; } TURBOSET;

/* How the component of a typed file lies in the C object and in Turbo Pascal's file: one row
   for each piece in order (a record's fields, an array's elements taken together), ended by
   XLT_P_END.  The file holds Turbo Pascal's bytes: an integer as a 2-byte little-endian word,
   a byte, char, boolean or enumeration as one byte, a real in the 6-byte form, a string as its
   length byte and its characters (then zeros up to its capacity), a set as the bytes of its
   bit map from its base type's lowest element's byte to its highest's, a pointer as 4 bytes;
   records without padding.  The C sizes are measured (XLT_AT), so that any C type of a piece
   is converted by its size. */
#define XLT_P_END 0
#define XLT_P_INT 1      /* 2 bytes */
#define XLT_P_BYTE 2     /* 1 byte */
#define XLT_P_REAL 3     /* 6 bytes */
#define XLT_P_STRING 4   /* capacity + 1 bytes: a C string of size capacity + 1 */
#define XLT_P_SET 5      /* last - first + 1 bytes of a TURBOSET */
#define XLT_P_POINTER 6  /* 4 bytes */
#define XLT_P_RAW 7      /* the C bytes as they are */
#define XLT_P_RECORD 8   /* the pieces of sub */
#define XLT_P_LONG 10    /* 4 bytes: a longint */
#define XLT_P_WORD 11    /* 2 bytes: a word, unsigned */
#define XLT_P_VARIANTS 9 /* a variant part: sub holds one row for each variant, its label in
                            first; it takes the largest one's bytes, and is converted through
                            the variant the tag chooses (last 1: the piece before is the tag),
                            else the first */
typedef struct XLT_piece {
  int kind;
  size_t offset, size;          /* in the C object; size covers all the elements of an array */
  int count;                    /* elements of an array (0 or 1: one piece) */
  int first, last;              /* a set's first and last byte; see XLT_P_VARIANTS */
  const struct XLT_piece *sub;  /* a record's pieces */
} XLT_PIECE;
/* The offset and size of a member of a C type, as a row takes them (offsetof without its
   header, whose names a Pascal program may use). */
#define XLT_AT(type, member) __builtin_offsetof(type, member), sizeof(((type *)0)->member)
/* The flag of reset and rewrite that announces the layout of a typed file's component. */
#define XLT_LAYOUT 2

/* A Pascal file variable.  The standard files are bound to a C stream on first use. */
typedef struct {
  FILE *fp;          /* open stream, or NULL */
  int std;           /* 0 ordinary file, 1 standard output, 2 standard input, 3 standard error,
                        4 the keyboard */
  int mode;          /* 0 closed, 1 reading, 2 writing, 3 both (typed files) */
  long elsize;       /* element size (1 for a text) */
  int typed;         /* a typed or untyped file: elements, never text */
  int eof;           /* end of file has been seen */
  int eoln;          /* positioned at an end of line */
  int after_cr;      /* a text's last character taken was a CR: a line feed now is a character */
  int last_op;       /* 1 read, 2 written: a stream read and written turns between the two */
  char name[256];    /* name given by assign */
  const XLT_PIECE *layout; /* a typed file's component (elsize then counts the file's bytes) */
  int chosen_size;   /* an untyped file's record size was given to reset or rewrite (the later
                        versions): blockread, filepos and filesize count whole records */
} FILE_INFO;

#define TRUE 1
#define FALSE 0
#define NIL 0
/* The marks in a set constructor's list lie outside any element's value (an element of -1 is
   255, as a byte). */
#define SETEND (-2147483647 - 1)
#define SETTO (-2147483647)
#define MAXINT 32767
#define MAXLONGINT 2147483647
#define XLT_PI 3.1415926535897932385

enum { BW40, C40, BW80, C80 };
enum { Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray, DarkGray, LightBlue,
       LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White, Blink };
enum { North = 0, East = 90, South = 180, West = 270 };

/* A string value parameter arrives as a pointer to the caller's array.  At routine
   entry STR_PASS_BY_VALUE copies it (at most n-1 characters) into a buffer on the routine's
   own stack frame and re-points the parameter there, so changes stay local.  The buffer holds
   256 characters: a parameter is a pointer, so later writes to it may use Turbo's 255. */
#define INIT_STR_PASS_BY_VALUE enum { XLT_str_value_copies }
#define STR_PASS_BY_VALUE(s, n) ((s) = XLT_value_copy((char *)__builtin_alloca(256), (s), (n)))
/* An array value parameter arrives as a pointer to the caller's array: it is copied in the
   same way, n bytes. */
#define XLT_ARR_PASS_BY_VALUE(a, n) ((a) = memcpy(__builtin_alloca(n), (a), (n)))
/* A CONST string parameter (of the later versions) is passed by address, with no copy.  A
   value made by the call's caller (a concatenation, a character, a function's result) lies
   in the ring of temporary strings, which the routine's own string operations may reuse: it
   is copied into the caller's block first. */
#define XLT_CONST_STR(s) XLT_value_copy((char[256]){0}, (s), 256)

#define XLT_LENGTH(s) ((int)strlen(s))
#define XLT_PRED(x) ((x) - 1)
#define XLT_SUCC(x) ((x) + 1)
#define XLT_PRED_BOOL(x) (!(x))
#define XLT_ORD(x) ((int)(x))
#define XLT_CHR(x) ((char)(x))

/* Range checks of code translated under {$R+}.  XLT_INDEX(i, lo, hi) is the index i of an
   array or string whose bounds are lo..hi, XLT_RANGE(v, lo, hi) the value v assigned to a
   subrange, byte, char, boolean or enumeration (or given to chr); outside its bounds the program
   ends with run-time error 90 (an index) or 91 (a value).  They are macros evaluating their
   value once (one unsigned comparison), so that a check costs no call even where the C
   compiler does not optimise. */
void XLT_range_error(int code) __attribute__((noreturn, cold));
#define XLT_range_check_(v, lo, hi, code)                                                    \
  __extension__({                                                                            \
    long XLT_RV_ = (v);                                                                      \
    if (__builtin_expect((unsigned long)(XLT_RV_ - (lo)) > (unsigned long)((hi) - (lo)), 0)) \
      XLT_range_error(code);                                                                 \
    XLT_RV_;                                                                                 \
  })
#define XLT_INDEX(i, lo, hi) ((int)XLT_range_check_((i), (lo), (hi), 0x90))
#define XLT_RANGE(v, lo, hi) XLT_range_check_((v), (lo), (hi), 0x91)
/* inc and dec of a variable with bounds under {$R+}: its designator evaluated once, the new
   value checked as an assignment's. */
#define XLT_STEP(x, step, lo, hi)                                  \
  __extension__({                                                  \
    __typeof__(x) *XLT_SP_ = &(x);                                 \
    *XLT_SP_ = (__typeof__(x))XLT_RANGE(*XLT_SP_ + (step), lo, hi); \
  })
/* A segment and offset name a byte of the simulated one-megabyte memory, wrapping at 1 MB as an
   8086 does. */
#define XLT_LONG_PTR(s, o) (((long)((s) & 0xFFFF) * 16L + (long)((o) & 0xFFFF)) & 0xFFFFFL)

/* concat(a, b, ...) is written without a count; the string operator '+' is written
   with the count first (2: a + b).  The first argument's type chooses XLT_concat_counted,
   which takes a + b without reading a variable argument list, or XLT_concat_strings; both
   read any further strings up to the null pointer added here. */
#define XLT_FIRST_ARG_(x, ...) x
#define XLTST_concat(...)                                                                    \
  _Generic((XLT_FIRST_ARG_(__VA_ARGS__, 0)), int: XLT_CONCAT_COUNTED_, default: XLT_concat_strings)( \
      __VA_ARGS__, (char *)0)

extern int CFLAG, IFLAG;
extern unsigned char XLT_port[65536];
extern FILE_INFO XLT_CON, XLT_KBD, XLT_INPUT, XLT_OUTPUT, XLT_LST, XLT_AUX, XLT_USR;
extern FILE_INFO XLT_KEYBOARD; /* kbd named in a program: single keys without echo */
extern int constptr, coninptr, conoutptr, lstoutptr, auxinptr, auxoutptr, usroutptr, usrinptr;

/* The element size given to reset and rewrite for a file of one-byte elements (file of
   char, file of byte), which a text's element size would not tell apart. */
#define XLT_BYTE_FILE(size) (-(long)(size))

/* Set (to 1) by a program written for a later Turbo version: reals take that version's layouts. */
extern int XLT_later_layouts;

/* Defined by every translated program's main file. */
extern int XLT_paramcount;
extern char **XLT_paramstr;
/* paramstr(i): the empty string for an index past paramcount (or below 0). */
#define XLT_PARAMSTR(i) XLT_param_at(XLT_paramstr, XLT_paramcount, (i))
char *XLT_param_at(char **args, int count, int i);

/* Helpers of the macros above. */
char *XLT_value_copy(char *buf, const char *s, int n);
char *XLT_concat_list(int counted, ...);
char *XLT_concat_counted(int count, const char *a, const char *b, ...);
char *XLT_concat_pair(const char *a, const char *b);
char *XLT_concat_strings(const char *first, ...);

/* Strings */
void XLTA_str_assign(char *dst, const char *src);
/* The capacity of a string variable: the declared length when the C type shows it (an array
   of length+1 characters), else Turbo's 255 (a VAR parameter arrives as a pointer). */
#define XLT_STRING_CAPACITY(s) \
  ((int)(__builtin_types_compatible_p(__typeof__(s), char *) ? 255 : sizeof(__typeof__(s)) - 1))
void XLTA_str_assign_n(char *dst, int capacity, const char *src);
void XLT_change_strlen_n(char *s, int capacity, int len);
void XLTST_insert_n(const char *src, char *s, int capacity, int index);
int XLT_sprintf_n(char *dst, int capacity, const char *format, ...);
void XLTA_arr_assign(void *dst, const void *src, size_t n);
void XLT_change_strlen(char *s, int len);
char *XLTS_ch2str(int c);
char XLTS_str2ch(const char *s);
/* The result of a string function, copied out of the function's frame. */
char *XLTS_result(const char *s);
/* Compares the n characters of an array with another array of n characters (other_is_array)
   or with a string; the result's sign is that of the comparison. */
int XLTS_chars_cmp(const char *chars, int n, const char *other, int other_is_array);
char *(XLTST_concat)(int n, ...);
char *XLTST_copy(const char *s, int index, int count);
int XLTST_pos(const char *sub, const char *s);
void XLTST_delete(char *s, int index, int count);
void XLTST_delete_n(char *s, int capacity, int index, int count);
void XLTST_insert(const char *src, char *s, int index);
void XLTST_I_val(const char *s, int *v, int *code);
void XLTST_R_val(const char *s, double *v, int *code);
/* val stores its value and code by their sizes, so that the library serves integers of any
   width the translator gives them (pass two refuses bytes, as Turbo Pascal does). */
void XLTST_I_val_sized(const char *s, void *v, int vsize, void *code, int csize);
/* val of a longint (32 bits) and of a word (0..65535, or $0..$FFFF). */
void XLTST_L_val_sized(const char *s, int32_t *v, void *code, int csize);
void XLTST_W_val_sized(const char *s, uint16_t *v, void *code, int csize);
void XLTST_R_val_sized(const char *s, double *v, void *code, int csize);

/* Sets.  The operators are small inline functions below (the macros of a translated program
   reach them); the library keeps a definition of each name as well. */
TURBOSET XLTSOP_tsmake(int first, ...);
bool XLTSOP_tsincl(int e, TURBOSET s);
TURBOSET XLTSOP_tsunion(TURBOSET a, TURBOSET b);
TURBOSET XLTSOP_tsdiff(TURBOSET a, TURBOSET b);
TURBOSET XLTSOP_tsinter(TURBOSET a, TURBOSET b);
bool XLTSOP_tseq(TURBOSET a, TURBOSET b);
bool XLTSOP_tsnoteq(TURBOSET a, TURBOSET b);
bool XLTSOP_tslesseq(TURBOSET a, TURBOSET b);
bool XLTSOP_tsgrteq(TURBOSET a, TURBOSET b);
/* Written as d = XLTSOP_tsassign(d, s): the value to store is s. */
TURBOSET XLTSOP_tsassign(TURBOSET d, TURBOSET s);
/* A constructor's list of n ints (the elements, ranges and SETEND of XLTSOP_tsmake). */
TURBOSET XLT_set_build(const int *list, size_t n);

/* A set variable takes the bytes of the bit map from its base type's lowest element's byte
   to its highest's, as in Turbo Pascal 3: set of 0..7 one byte, set of 8..23 two (bytes 1
   and 2 of the map), set of char all 32 (a TURBOSET).  A set of n < 32 bytes is a TURBOSETn;
   the translator writes the number of its first byte (first = lowest element div 8) beside it,
   since the type fixes it.  Element e is bit e mod 8 of byte e div 8 - first.
   Set values are TURBOSETs: a small set used as a value is widened (XLT_SET_GET), an element
   is looked up in it directly (XLT_SET_IN), and a TURBOSET stored into it keeps the small
   set's own bytes only (XLT_SET_PUT in an assignment, XLT_SET_NARROW(n, s, first) as a value:
   a value parameter, a typed constant). */
#define XLT_SET_INLINE static inline __attribute__((always_inline))
/* A set value is put together from its four 64-bit words in registers, and stored whole: a
   value written byte by byte and then read 16 bytes at a time would wait for its bytes. */
typedef uint64_t XLT_set_half __attribute__((vector_size(16)));
XLT_SET_INLINE TURBOSET XLT_set_words(uint64_t w0, uint64_t w1, uint64_t w2, uint64_t w3) {
  XLT_set_half h[2];
  TURBOSET s;
  h[0][0] = w0;
  h[0][1] = w1;
  h[1][0] = w2;
  h[1][1] = w3;
  memcpy(&s, h, sizeof s);
  return s;
}
XLT_SET_INLINE TURBOSET XLT_set_get(const unsigned char *bits, int first, size_t n) {
  TURBOSET s;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if ((size_t)(first & 7) + n <= 8) { /* the small set lies in one word */
    uint64_t w = 0;
    memcpy(&w, bits, n);
    w <<= 8 * (first & 7);
    return XLT_set_words(first < 8 ? w : 0, first >= 8 && first < 16 ? w : 0,
                         first >= 16 && first < 24 ? w : 0, first >= 24 ? w : 0);
  }
#endif
  memset(&s, 0, sizeof s);
  memcpy(s.bits + first, bits, n);
  return s;
}
XLT_SET_INLINE void XLT_set_put(unsigned char *bits, int first, size_t n, TURBOSET s) {
  memcpy(bits, s.bits + first, n);
}
XLT_SET_INLINE bool XLT_set_in(int e, const unsigned char *bits, int first, size_t n) {
  unsigned i = (unsigned)e - (unsigned)first * 8u;
  return i < n * 8 && (bits[i >> 3] >> (i & 7) & 1);
}
#define XLT_SET_GET(s, first) XLT_set_get((s).bits, (first), sizeof (s).bits)
#define XLT_SET_PUT(s, first, v) XLT_set_put((s).bits, (first), sizeof (s).bits, (v))
#define XLT_SET_IN(e, s, first) XLT_set_in((e), (s).bits, (first), sizeof (s).bits)
#define XLT_SET_NARROW(n, s, first) XLT_set_narrow##n((s), (first))
#define XLT_SMALL_SET(n)                                                          \
  typedef struct { unsigned char bits[n]; } TURBOSET##n;                          \
  XLT_SET_INLINE TURBOSET##n XLT_set_narrow##n(TURBOSET s, int first) {           \
    TURBOSET##n r;                                                                \
    memcpy(r.bits, s.bits + first, n);                                            \
    return r;                                                                     \
  }
XLT_SMALL_SET(1) XLT_SMALL_SET(2) XLT_SMALL_SET(3) XLT_SMALL_SET(4) XLT_SMALL_SET(5)
XLT_SMALL_SET(6) XLT_SMALL_SET(7) XLT_SMALL_SET(8) XLT_SMALL_SET(9) XLT_SMALL_SET(10)
XLT_SMALL_SET(11) XLT_SMALL_SET(12) XLT_SMALL_SET(13) XLT_SMALL_SET(14) XLT_SMALL_SET(15)
XLT_SMALL_SET(16) XLT_SMALL_SET(17) XLT_SMALL_SET(18) XLT_SMALL_SET(19) XLT_SMALL_SET(20)
XLT_SMALL_SET(21) XLT_SMALL_SET(22) XLT_SMALL_SET(23) XLT_SMALL_SET(24) XLT_SMALL_SET(25)
XLT_SMALL_SET(26) XLT_SMALL_SET(27) XLT_SMALL_SET(28) XLT_SMALL_SET(29) XLT_SMALL_SET(30)
XLT_SMALL_SET(31)

/* The operators work on the 32 bytes of the map at once; element e (taken as a byte: 256 is 0
   and -1 is 255) is bit e mod 8 of byte e div 8. */
XLT_SET_INLINE TURBOSET XLT_set_union(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i) a.bits[i] |= b.bits[i];
  return a;
}
XLT_SET_INLINE TURBOSET XLT_set_diff(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i) a.bits[i] &= (unsigned char)~b.bits[i];
  return a;
}
XLT_SET_INLINE TURBOSET XLT_set_inter(TURBOSET a, TURBOSET b) {
  int i;
  for (i = 0; i < 32; ++i) a.bits[i] &= b.bits[i];
  return a;
}
XLT_SET_INLINE bool XLT_set_eq(TURBOSET a, TURBOSET b) {
  uint64_t x[4], y[4];
  memcpy(x, a.bits, 32);
  memcpy(y, b.bits, 32);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0;
}
XLT_SET_INLINE bool XLT_set_noteq(TURBOSET a, TURBOSET b) { return !XLT_set_eq(a, b); }
/* a <= b: a is a subset of b. */
XLT_SET_INLINE bool XLT_set_lesseq(TURBOSET a, TURBOSET b) {
  uint64_t x[4], y[4];
  memcpy(x, a.bits, 32);
  memcpy(y, b.bits, 32);
  return ((x[0] & ~y[0]) | (x[1] & ~y[1]) | (x[2] & ~y[2]) | (x[3] & ~y[3])) == 0;
}
XLT_SET_INLINE TURBOSET XLT_set_assign(TURBOSET d, TURBOSET s) {
  (void)d;
  return s;
}
XLT_SET_INLINE bool XLT_set_incl(int e, TURBOSET s) {
  return (unsigned)e <= 255u && (s.bits[(unsigned)e >> 3] >> (e & 7) & 1);
}
/* The elements lo..hi (0 <= lo, hi <= 255; none when hi < lo) of word q of the map. */
XLT_SET_INLINE uint64_t XLT_set_range_word(unsigned lo, unsigned hi, unsigned q) {
  unsigned first = q * 64, last = first + 63;
  if (hi < lo || lo > last || hi < first) return 0;
  if (lo < first) lo = first;
  if (hi > last) hi = last;
  return (~(uint64_t)0 << (lo & 63)) & (~(uint64_t)0 >> (63 - (hi & 63)));
}
/* The map's words as a constructor builds them: w[0] holds elements 0..63 (bit e mod 64). */
typedef struct { uint64_t w[4]; } XLT_set_acc;
XLT_SET_INLINE void XLT_set_acc_range(XLT_set_acc *a, int from, int to) {
  unsigned lo = (unsigned)from & 255u, hi = (unsigned)to & 255u;
  a->w[0] |= XLT_set_range_word(lo, hi, 0);
  a->w[1] |= XLT_set_range_word(lo, hi, 1);
  a->w[2] |= XLT_set_range_word(lo, hi, 2);
  a->w[3] |= XLT_set_range_word(lo, hi, 3);
}
XLT_SET_INLINE void XLT_set_acc_element(XLT_set_acc *a, int e) {
  unsigned u = (unsigned)e & 255u, q = u >> 6;
  uint64_t bit = (uint64_t)1 << (u & 63);
  a->w[0] |= q == 0 ? bit : 0;
  a->w[1] |= q == 1 ? bit : 0;
  a->w[2] |= q == 2 ? bit : 0;
  a->w[3] |= q == 3 ? bit : 0;
}
XLT_SET_INLINE TURBOSET XLT_set_of_acc(const XLT_set_acc *a) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return XLT_set_words(a->w[0], a->w[1], a->w[2], a->w[3]);
#else
  TURBOSET s;
  int i;
  for (i = 0; i < 32; ++i) s.bits[i] = (unsigned char)(a->w[i >> 3] >> (8 * (i & 7)));
  return s;
#endif
}
/* Element i of a constructor's list of n: a single element is added; one followed by SETTO
   starts a range and *skip passes over the SETTO and the range's end. */
XLT_SET_INLINE void XLT_set_step(XLT_set_acc *a, const int *l, size_t n, size_t i, int *skip) {
  if (i >= n) return;
  if (*skip) {
    --*skip;
  } else if (l[i] != SETEND) {
    if (i + 2 < n && l[i + 1] == SETTO) {
      XLT_set_acc_range(a, l[i], l[i + 2]);
      *skip = 2;
    } else {
      XLT_set_acc_element(a, l[i]);
    }
  }
}
/* A constructor of up to 8 ints is built here, where the compiler sees which are marks;
   a longer one is built by the library. */
XLT_SET_INLINE TURBOSET XLT_set_make(const int *l, size_t n) {
  XLT_set_acc a;
  int skip = 0;
  if (n > 8) return XLT_set_build(l, n);
  a.w[0] = a.w[1] = a.w[2] = a.w[3] = 0;
  XLT_set_step(&a, l, n, 0, &skip);
  XLT_set_step(&a, l, n, 1, &skip);
  XLT_set_step(&a, l, n, 2, &skip);
  XLT_set_step(&a, l, n, 3, &skip);
  XLT_set_step(&a, l, n, 4, &skip);
  XLT_set_step(&a, l, n, 5, &skip);
  XLT_set_step(&a, l, n, 6, &skip);
  return XLT_set_of_acc(&a); /* the eighth int is SETEND */
}
#ifndef XLT_LIBRARY_BUILD
#define XLTSOP_tsmake(...) \
  XLT_set_make((const int[]){__VA_ARGS__}, sizeof((int[]){__VA_ARGS__}) / sizeof(int))
#define XLTSOP_tsincl(e, s) XLT_set_incl((e), (s))
#define XLTSOP_tsunion(a, b) XLT_set_union((a), (b))
#define XLTSOP_tsdiff(a, b) XLT_set_diff((a), (b))
#define XLTSOP_tsinter(a, b) XLT_set_inter((a), (b))
#define XLTSOP_tseq(a, b) XLT_set_eq((a), (b))
#define XLTSOP_tsnoteq(a, b) XLT_set_noteq((a), (b))
#define XLTSOP_tslesseq(a, b) XLT_set_lesseq((a), (b))
#define XLTSOP_tsgrteq(a, b) XLT_set_lesseq((b), (a))
#define XLTSOP_tsassign(d, s) XLT_set_assign((d), (s))
#endif

/* Files and text input/output */
void XLTF_write(FILE_INFO *f, const char *format, int items, ...);
/* The leading items of a write whose later items call functions, written on their own: an
   I/O error still waiting for ioresult skips them, and is reported at the write's end. */
void XLTF_write_part(FILE_INFO *f, const char *format, int items, ...);
void XLTF_read(FILE_INFO *f, const char *format, int items, ...);
void XLTF_read_sized(FILE_INFO *f, const char *format, int items, const int *caps, ...);
void XLTF_assign(FILE_INFO *f, const char *name);
void XLTF_reset(FILE_INFO *f, long elsize, int flag, ...);
void XLTF_rewrite(FILE_INFO *f, long elsize, int flag, ...);
void XLTF_append(FILE_INFO *f, int flag, ...);
void XLTF_close(FILE_INFO *f);
void XLTF_flush(FILE_INFO *f);
void XLTF_erase(FILE_INFO *f);
void XLTF_rename(FILE_INFO *f, const char *name);
void XLTF_seek(FILE_INFO *f, int n);
void XLTF_longseek(FILE_INFO *f, double n);
void XLTF_truncate(FILE_INFO *f);
void XLTF_blockread(FILE_INFO *f, void *buf, int n, int flag, ...);
void XLTF_blockwrite(FILE_INFO *f, void *buf, int n, int flag, ...);
bool XLTF_eof(FILE_INFO *f);
bool XLTF_eoln(FILE_INFO *f);
bool XLTF_seekeof(FILE_INFO *f);
bool XLTF_seekeoln(FILE_INFO *f);
/* Eof, Eoln, SeekEof and SeekEoln without a file mean the standard input: the translator then
   writes the call with an empty argument list ("XLTF_eof( )").  The list {0, arg} has one
   element when the argument is missing and two when it is there. */
FILE_INFO *XLTF_default_input(FILE_INFO *const *given, size_t count);
#define XLT_FILE_OR_INPUT(...) \
  XLTF_default_input((FILE_INFO *[]){0, __VA_ARGS__}, sizeof((FILE_INFO *[]){0, __VA_ARGS__}) / sizeof(FILE_INFO *))
#define XLTF_eof(...) (XLTF_eof)(XLT_FILE_OR_INPUT(__VA_ARGS__))
#define XLTF_eoln(...) (XLTF_eoln)(XLT_FILE_OR_INPUT(__VA_ARGS__))
#define XLTF_seekeof(...) (XLTF_seekeof)(XLT_FILE_OR_INPUT(__VA_ARGS__))
#define XLTF_seekeoln(...) (XLTF_seekeoln)(XLT_FILE_OR_INPUT(__VA_ARGS__))
int XLTF_filepos(FILE_INFO *f);
int XLTF_filesize(FILE_INFO *f);
double XLTF_longfilepos(FILE_INFO *f);
double XLTF_longfilesize(FILE_INFO *f);
int XLTF_ioresult(void);
void XLTF_chain(FILE_INFO *f);
void XLTF_execute(FILE_INFO *f);

/* Mathematics */
/* abs and sqr of an integer are 16-bit results: abs(-32768) is -32768. */
short XLTM_I_abs(int x);
double XLTM_R_abs(double x);
short XLTM_I_sqr(int x);
double XLTM_R_sqr(double x);
int XLTM_I_random(int range);
/* abs and sqr of a longint are 32-bit results; hi, lo and swap of a longint work on its
   words (hi the upper one), as the later versions do. */
int32_t XLTM_L_abs(int64_t x);
int32_t XLTM_L_sqr(int64_t x);
int32_t XLTM_L_hi(int32_t x);
int32_t XLTM_L_lo(int32_t x);
int32_t XLTM_L_swap(int32_t x);
double XLTM_R_random(void);
double XLTM_arctan(double x);
double XLTM_cos(double x);
double XLTM_exp(double x);
double XLTM_frac(double x);
double XLTM_int(double x);
double XLTM_ln(double x);
double XLTM_sin(double x);
double XLTM_sqrt(double x);
int XLTM_round(double x);
int XLTM_trunc(double x);
bool XLTM_odd(int x);
int XLTM_hi(int x);
int XLTM_lo(int x);
void XLTM_randomize(void);

/* Reals keep to the range of Turbo Pascal's six-byte real: a magnitude from 2^-128 (about
   2.9E-39) to just below 2^127 (about 1.7E38).  A result at 2^127 or beyond is run-time
   error 01; one below 2^-128 becomes 0.  The translator writes every real +, -, * and / as
   one of the calls below.  They are inlined even without optimisation: a result well inside
   the range costs two comparisons, only the rest is looked at by the library. */
#define XLT_INLINE static inline __attribute__((always_inline))
#define XLT_REAL_LIMIT 0x1p127
#define XLT_REAL_SMALLEST 0x1p-128
/* Below this a product's operands cannot have overflowed (see XLT_real_product). */
#define XLT_REAL_PRODUCT_SAFE 0x1p125
/* The library's part: seldom called (cold), and never calling back into the program (leaf),
   so that an optimising compiler keeps the program's variables in registers around it. */
#define XLT_REAL_SLOW __attribute__((cold, leaf))
double XLT_real_result(double x) XLT_REAL_SLOW;
double XLT_real_product(double a, double b) XLT_REAL_SLOW;
double XLT_real_zero_divisor(void) XLT_REAL_SLOW;

XLT_INLINE double XLT_RCHK(double x) {
  double m = x < 0 ? -x : x;
  return (m >= XLT_REAL_SMALLEST ? m < XLT_REAL_LIMIT : m == 0) ? x : XLT_real_result(x);
}
XLT_INLINE double XLT_RADD(double a, double b) { return XLT_RCHK(a + b); }
XLT_INLINE double XLT_RSUB(double a, double b) { return XLT_RCHK(a - b); }
XLT_INLINE double XLT_RMUL(double a, double b) {
  double p = a * b, m = p < 0 ? -p : p;
  return (m >= XLT_REAL_SMALLEST ? m < XLT_REAL_PRODUCT_SAFE : m == 0) ? p : XLT_real_product(a, b);
}
XLT_INLINE double XLT_RDIV(double a, double b) {
  return b == 0 ? XLT_real_zero_divisor() : XLT_RCHK(a / b);
}

/* Integers are Turbo Pascal's 16 bits (the translator writes them as short).  C computes in
   int: the translator cuts a result back to 16 bits where its value is used.  div and mod by a
   divisor known only at run time, and shl and shr by such a count, are the calls below: -32768
   div -1 (and mod) leaves the 16 bits, which the 8086 reports as a division by zero, run-time
   error 02, as it does 0; a shift by a count outside 0..15 leaves 0, and shr brings in zeros. */
void XLT_division_error(void) __attribute__((noreturn, cold));
XLT_INLINE int XLT_DIV(int a, int b) {
  if (__builtin_expect(b == 0 || (b == -1 && a == -32768), 0)) XLT_division_error();
  return a / b;
}
XLT_INLINE int XLT_MOD(int a, int b) {
  if (__builtin_expect(b == 0 || (b == -1 && a == -32768), 0)) XLT_division_error();
  return a % b;
}
XLT_INLINE short XLT_SHL(int x, int n) { return (unsigned)n < 16 ? (short)((unsigned)x << n) : 0; }
XLT_INLINE short XLT_SHR(int x, int n) { return (unsigned)n < 16 ? (short)((unsigned short)x >> n) : 0; }
/* The same on the 32 bits of a longint (the later Turbo versions): the operands are 32-bit
   values, the quotient of -2147483648 div -1 wraps; a shift by a count outside 0..31 leaves 0,
   shr brings in zeros. */
XLT_INLINE int32_t XLT_LDIV(int64_t a, int64_t b) {
  if (__builtin_expect(b == 0, 0)) XLT_division_error();
  return (int32_t)(uint32_t)(a / b);
}
XLT_INLINE int32_t XLT_LMOD(int64_t a, int64_t b) {
  if (__builtin_expect(b == 0, 0)) XLT_division_error();
  return (int32_t)(a % b);
}
XLT_INLINE int32_t XLT_LSHL(int64_t x, int n) { return (unsigned)n < 32 ? (int32_t)((uint32_t)x << n) : 0; }
XLT_INLINE int64_t XLT_LSHR(int64_t x, int n) { return (unsigned)n < 32 ? (int64_t)((uint32_t)x >> n) : 0; }

/* a + b goes straight to XLT_concat_pair, without a variable argument list (a compiler
   without __builtin_va_arg_pack calls XLT_concat_counted, which does the same). */
#if defined(__GNUC__) && !defined(__clang__)
XLT_INLINE char *XLT_concat_counted_(int count, const char *a, const char *b, ...) {
  if (count == 2) return XLT_concat_pair(a, b);
  return XLT_concat_counted(count, a, b, __builtin_va_arg_pack());
}
#define XLT_CONCAT_COUNTED_ XLT_concat_counted_
#else
#define XLT_CONCAT_COUNTED_ XLT_concat_counted
#endif

/* The temporary string the library made last (a concatenation, copy, a function's result) and
   its length, which an assignment of it takes instead of measuring it again. */
extern const char *XLT_known_at;
extern size_t XLT_known_len;
/* dst := src, cut to the capacity of dst (XLTA_str_assign_n inline; dst is a variable). */
XLT_INLINE void XLT_str_assign_(char *dst, int capacity, const char *src) {
  size_t n;
  if ((unsigned)capacity > 255u) capacity = 255;
  if (src == XLT_known_at) {
    n = XLT_known_len;
    XLT_known_at = 0; /* dst may be src */
  } else
    n = strlen(src);
  if (n > (size_t)capacity) n = (size_t)capacity;
  memmove(dst, src, n);
  dst[n] = '\0';
}

/* s[i] with an index known only at run time.  Index 0 is the string's length, which a C string
   keeps nowhere: reading it gives the length (through a byte of the library's), and
   XLT_STR_PUT sets it. */
char *XLT_length_slot(const char *s);
XLT_INLINE char *XLT_STR_AT(char *s, int i) { return i != 0 ? s + i - 1 : XLT_length_slot(s); }
XLT_INLINE void XLT_str_put(char *s, int capacity, int i, int c) {
  if (i != 0) s[i - 1] = (char)c;
  else XLT_change_strlen_n(s, capacity, (unsigned char)c);
}
#define XLT_STR_PUT(s, i, c) XLT_str_put((s), XLT_STRING_CAPACITY(s), (i), (c))

/* Memory, addresses and DOS */
void XLTR_getmem(void *p, int size);
void *XLT_new(size_t size);
void XLTR_freemem(void *p, int size);
int XLTR_memavail(void);
int XLTR_maxavail(void);
/* The heap is as big as Turbo Pascal's: new, getmem, dispose, freemem, mark and release
   work in it, and memavail and maxavail answer in 16-byte paragraphs as a 16-bit integer. */
void XLT_dispose(void *p, size_t size);
void XLTR_mark(void *p);
void XLTR_release(void *p);
/* seg and ofs of a variable give a segment that ptr takes back to the variable; ptr of any
   other segment addresses the simulated one-megabyte memory of mem and memw.  Its value, as
   Turbo Pascal's, is assigned to a pointer of any type. */
void *XLTH_ptr(int seg, int ofs);
long XLT_ptol(const void *p);
int XLTH_ofs(const void *p);
int XLTH_seg(const void *p);
int XLTH_cseg(void);
int XLTH_dseg(void);
int XLTH_sseg(void);
void XLTH_msdos(void *regs);
void XLTH_intr(int n, void *regs);

/* Directories */
void XLTD_mkdir(const char *s);
void XLTD_chdir(const char *s);
void XLTD_rmdir(const char *s);
void XLTD_getdir(int drive, char *s);

/* Miscellaneous */
void XLT_setup_delay(void);
void XLTV_delay(int ms);
bool XLTV_keypressed(void);
char XLTV_readkey(void);
int XLTV_swap(int x);
char XLTV_upcase(int c);
void XLTV_fillchar(void *dst, int n, int value);
void XLTV_move(const void *src, void *dst, int n);
void XLTV_sound(int hz);
void XLTV_nosound(void);

/* Screen */
void XLTSCR_clreol(void);
void XLTSCR_clrscr(void);
void XLTSCR_clrinit(void);
void XLTSCR_clrexit(void);
void XLTSCR_gotoxy(int x, int y);
void XLTSCR_highvideo(void);
void XLTSCR_normvideo(void);
void XLTSCR_lowvideo(void);
void XLTSCR_insline(void);
void XLTSCR_delline(void);
void XLTG_textmode(int flag, ...);
void XLTG_textcolor(int c);
void XLTG_textbackground(int c);
void XLTG_window(int x1, int y1, int x2, int y2);
int XLTG_wherex(void);
int XLTG_wherey(void);

/* Graphics and turtle graphics (not supported: each reports once and returns) */
void XLTG_graphics(void);
void XLTG_graphmode(void);
void XLTG_graphcolormode(void);
void XLTG_hires(void);
void XLTG_hirescolor(int c);
void XLTG_palette(int n);
void XLTG_graphbackground(int c);
void XLTG_graphwindow(int x1, int y1, int x2, int y2);
void XLTG_plot(int x, int y, int c);
void XLTG_draw(int x1, int y1, int x2, int y2, int c);
void XLTG_colortable(int c1, int c2, int c3, int c4);
void XLTG_arc(int x, int y, int angle, int radius, int c);
void XLTG_circle(int x, int y, int radius, int c);
void XLTG_getpic(void *buf, int x1, int y1, int x2, int y2);
void XLTG_putpic(void *buf, int x, int y);
int XLTG_getdotcolor(int x, int y);
void XLTG_fillscreen(int c);
void XLTG_fillshape(int x, int y, int fill, int border);
void XLTG_fillpattern(int x1, int y1, int x2, int y2, int c);
void XLTG_pattern(void *p);
void XLTG_back(int d);
void XLTG_clearscreen(void);
void XLTG_forwd(int d);
int XLTG_heading(void);
void XLTG_hideturtle(void);
void XLTG_home(void);
void XLTG_nowrap(void);
void XLTG_pendown(void);
void XLTG_penup(void);
void XLTG_setheading(int a);
void XLTG_setpencolor(int c);
void XLTG_setposition(int x, int y);
void XLTG_showturtle(void);
void XLTG_turnleft(int a);
void XLTG_turnright(int a);
void XLTG_turtledelay(int ms);
void XLTG_turtlewindow(int x, int y, int w, int h);
bool XLTG_turtlethere(void);
void XLTG_wrap(void);
int XLTG_xcor(void);
int XLTG_ycor(void);

/* Writes into a string variable respect its declared length (see XLT_STRING_CAPACITY). */
#ifndef XLT_LIBRARY_BUILD
#define XLTA_str_assign(d, s) XLT_str_assign_((d), XLT_STRING_CAPACITY(d), (s))
#define XLT_change_strlen(s, n) XLT_change_strlen_n((s), XLT_STRING_CAPACITY(s), (n))
#define XLTST_insert(a, s, i) XLTST_insert_n((a), (s), XLT_STRING_CAPACITY(s), (i))
#define XLTST_delete(s, i, n) XLTST_delete_n((s), XLT_STRING_CAPACITY(s), (i), (n))
#define XLTST_I_val(s, v, c) XLTST_I_val_sized((s), (v), (int)sizeof(*(v)), (c), (int)sizeof(*(c)))
#define XLTST_L_val(s, v, c) XLTST_L_val_sized((s), (v), (c), (int)sizeof(*(c)))
#define XLTST_W_val(s, v, c) XLTST_W_val_sized((s), (v), (c), (int)sizeof(*(c)))
#define XLTST_R_val(s, v, c) XLTST_R_val_sized((s), (v), (c), (int)sizeof(*(c)))
/* The capacities of up to 48 arguments of a read, one per argument. */
#define XLT_NARGS(...) XLT_NARGS_(__VA_ARGS__, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define XLT_NARGS_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, N, ...) N
#define XLT_CAT(a, b) XLT_CAT_(a, b)
#define XLT_CAT_(a, b) a##b
#define XLT_CAPS_1(a) XLT_STRING_CAPACITY(a)
#define XLT_CAPS_2(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_1(__VA_ARGS__)
#define XLT_CAPS_3(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_2(__VA_ARGS__)
#define XLT_CAPS_4(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_3(__VA_ARGS__)
#define XLT_CAPS_5(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_4(__VA_ARGS__)
#define XLT_CAPS_6(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_5(__VA_ARGS__)
#define XLT_CAPS_7(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_6(__VA_ARGS__)
#define XLT_CAPS_8(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_7(__VA_ARGS__)
#define XLT_CAPS_9(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_8(__VA_ARGS__)
#define XLT_CAPS_10(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_9(__VA_ARGS__)
#define XLT_CAPS_11(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_10(__VA_ARGS__)
#define XLT_CAPS_12(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_11(__VA_ARGS__)
#define XLT_CAPS_13(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_12(__VA_ARGS__)
#define XLT_CAPS_14(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_13(__VA_ARGS__)
#define XLT_CAPS_15(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_14(__VA_ARGS__)
#define XLT_CAPS_16(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_15(__VA_ARGS__)
#define XLT_CAPS_17(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_16(__VA_ARGS__)
#define XLT_CAPS_18(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_17(__VA_ARGS__)
#define XLT_CAPS_19(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_18(__VA_ARGS__)
#define XLT_CAPS_20(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_19(__VA_ARGS__)
#define XLT_CAPS_21(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_20(__VA_ARGS__)
#define XLT_CAPS_22(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_21(__VA_ARGS__)
#define XLT_CAPS_23(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_22(__VA_ARGS__)
#define XLT_CAPS_24(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_23(__VA_ARGS__)
#define XLT_CAPS_25(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_24(__VA_ARGS__)
#define XLT_CAPS_26(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_25(__VA_ARGS__)
#define XLT_CAPS_27(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_26(__VA_ARGS__)
#define XLT_CAPS_28(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_27(__VA_ARGS__)
#define XLT_CAPS_29(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_28(__VA_ARGS__)
#define XLT_CAPS_30(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_29(__VA_ARGS__)
#define XLT_CAPS_31(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_30(__VA_ARGS__)
#define XLT_CAPS_32(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_31(__VA_ARGS__)
#define XLT_CAPS_33(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_32(__VA_ARGS__)
#define XLT_CAPS_34(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_33(__VA_ARGS__)
#define XLT_CAPS_35(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_34(__VA_ARGS__)
#define XLT_CAPS_36(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_35(__VA_ARGS__)
#define XLT_CAPS_37(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_36(__VA_ARGS__)
#define XLT_CAPS_38(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_37(__VA_ARGS__)
#define XLT_CAPS_39(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_38(__VA_ARGS__)
#define XLT_CAPS_40(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_39(__VA_ARGS__)
#define XLT_CAPS_41(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_40(__VA_ARGS__)
#define XLT_CAPS_42(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_41(__VA_ARGS__)
#define XLT_CAPS_43(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_42(__VA_ARGS__)
#define XLT_CAPS_44(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_43(__VA_ARGS__)
#define XLT_CAPS_45(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_44(__VA_ARGS__)
#define XLT_CAPS_46(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_45(__VA_ARGS__)
#define XLT_CAPS_47(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_46(__VA_ARGS__)
#define XLT_CAPS_48(a, ...) XLT_STRING_CAPACITY(a), XLT_CAPS_47(__VA_ARGS__)
#define XLT_CAPS(...) XLT_CAT(XLT_CAPS_, XLT_NARGS(__VA_ARGS__))(__VA_ARGS__)
#define XLTF_read(f, format, items, ...) \
  XLTF_read_sized((f), (format), (items), (const int[]){XLT_CAPS(__VA_ARGS__)}, __VA_ARGS__)
/* str() is written as sprintf into the destination string. */
#define sprintf(d, ...) XLT_sprintf_n((d), XLT_STRING_CAPACITY(d), __VA_ARGS__)
/* new(p) is written as a malloc call: memory running out is Turbo's heap overflow error. */
#define malloc(n) XLT_new(n)
/* dispose(p) is written as free(p): the heap takes back the size of what p points to. */
#define free(p) XLT_dispose((p), sizeof(*(p)))
#endif

#endif
