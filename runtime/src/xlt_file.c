/* Files and text input/output.
 *
 * The standard files are bound to C streams: CON and OUTPUT write to standard output,
 * KBD and INPUT read standard input, and LST, AUX and USR (printer, serial port and
 * user device) write to standard error.  A file whose element size is 1 (text, and
 * file of char or byte) is treated as text; any other element size makes a typed
 * file, whose items are read and written as raw elements.
 *
 * I/O errors follow the {$I} switch held in IFLAG: when it is set an error ends the
 * program with "I/O error NN"; when it is clear the code is kept for ioresult.
 */
#define _GNU_SOURCE /* renameat2 */
#include <errno.h>
#include <fcntl.h>
#include <math.h>
#include <stdarg.h>
#include <strings.h>
#include <unistd.h>

#include "xlt_local.h"

/* Turbo Pascal's I/O error numbers. */
enum {
  IO_NOT_FOUND = 0x01,
  IO_NOT_INPUT = 0x02,
  IO_NOT_OUTPUT = 0x03,
  IO_NOT_OPEN = 0x04,
  IO_BAD_NUMBER = 0x10,
  IO_SEEK_PAST_END = 0x91,
  IO_UNEXPECTED_EOF = 0x99,
  IO_CANNOT_CREATE = 0xF1,
  IO_CANNOT_RENAME = 0xF2
};

int CFLAG = TRUE, IFLAG = TRUE;
int xlt_io_status;

#define STD_FILE(kind, mode) {NULL, (kind), (mode), 1, 0, 0, 0, ""}
FILE_INFO XLT_CON = STD_FILE(1, 2), XLT_OUTPUT = STD_FILE(1, 2);
FILE_INFO XLT_KBD = STD_FILE(2, 1), XLT_INPUT = STD_FILE(2, 1);
/* The keyboard named as a file (kbd, or assign to KBD:): a character read from it is one key,
   without echo, when standard input is a terminal. */
FILE_INFO XLT_KEYBOARD = STD_FILE(4, 1);
FILE_INFO XLT_LST = STD_FILE(3, 2), XLT_AUX = STD_FILE(3, 2), XLT_USR = STD_FILE(3, 2);

static void io_error(int code) {
  if (IFLAG) {
    fflush(stdout);
    fprintf(stderr, "I/O error %02X\nProgram aborted\n", code);
    exit(1);
  }
  if (xlt_io_status == 0) xlt_io_status = code;
}

int XLTF_ioresult(void) {
  int r = xlt_io_status;
  xlt_io_status = 0;
  return r;
}

/* The stream of f, binding a standard file on first use; NULL when f is not open. */
static FILE *stream(FILE_INFO *f) {
  if (!f->fp && f->std) f->fp = f->std == 1 ? stdout : f->std == 2 || f->std == 4 ? stdin : stderr;
  return f->fp;
}

static int is_text(const FILE_INFO *f) { return !f->typed; }

static FILE *for_output(FILE_INFO *f) {
  FILE *fp = stream(f);
  if (!fp) io_error(IO_NOT_OPEN);
  else if (f->mode == 1) {
    io_error(IO_NOT_OUTPUT);
    return NULL;
  }
  return fp;
}

static FILE *for_input(FILE_INFO *f) {
  FILE *fp = stream(f);
  if (!fp) io_error(IO_NOT_OPEN);
  else if (f->mode == 2) {
    io_error(IO_NOT_INPUT);
    return NULL;
  }
  return fp;
}

/* Writes raw element bytes of a typed file. */
static void put_element(FILE_INFO *f, FILE *fp, const void *p, size_t n) {
  char zero[64] = {0};
  size_t want = (size_t)f->elsize;
  if (n > want) n = want;
  fwrite(p, 1, n, fp);
  for (want -= n; want > 0; want -= want > sizeof zero ? sizeof zero : want)
    fwrite(zero, 1, want > sizeof zero ? sizeof zero : want, fp);
}

void XLTF_write(FILE_INFO *f, const char *format, int items, ...) {
  FILE *fp = for_output(f);
  va_list ap;
  const char *p;
  (void)items;
  if (!fp) return;
  va_start(ap, items);
  if (is_text(f) && fp == stdout) {
    /* Text for the screen passes the cursor tracking on its way. */
    size_t size;
    char *text = xlt_format_alloc(format, &ap, &size);
    if (text) {
      xlt_screen_track(text, size);
      if (xlt_graphics_active()) xlt_graph_text(text, size);
      fwrite(text, 1, size, fp);
      free(text);
    }
  } else if (is_text(f)) {
    xlt_format_text(fp, format, &ap);
  } else {
    /* A typed file takes each item as one raw element. */
    for (p = format; *p;) {
      spec_t s;
      if (*p != '%') {
        ++p;
        continue;
      }
      p = xlt_parse_spec(p + 1, &s, &ap);
      if (s.conv == 'd') {
        int v = va_arg(ap, int);
        put_element(f, fp, &v, sizeof v);
      } else if (s.conv == 'c') {
        char c = (char)va_arg(ap, int);
        put_element(f, fp, &c, 1);
      } else if (s.conv == 'f' || s.conv == 'e') {
        double d = va_arg(ap, double);
        put_element(f, fp, &d, sizeof d);
      } else {
        put_element(f, fp, va_arg(ap, void *), (size_t)f->elsize);
      }
    }
  }
  va_end(ap);
  if (fp == stdout || fp == stderr) fflush(fp);
}

static int peek(FILE *fp) {
  int c = getc(fp);
  if (c != EOF) ungetc(c, fp);
  return c;
}

/* Skips blanks, tabs and line ends before a number. */
static void skip_space(FILE *fp) {
  int c;
  while ((c = getc(fp)) == ' ' || c == '\t' || c == '\n' || c == '\r') {
  }
  if (c != EOF) ungetc(c, fp);
}

/* The characters of a number read from a text: blanks, tabs and line ends before it are
   skipped, and it ends at a blank, a tab, a line end, a Ctrl-Z or the end of the file, which
   stay unread.  Returns the number of characters (0 at the end of the text); a longer word
   than fits is kept cut, and then cannot be a number. */
static size_t read_word(FILE *fp, char *word, size_t size) {
  size_t n = 0;
  int c;
  skip_space(fp);
  while ((c = getc(fp)) != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\032') {
    if (n + 1 < size) word[n] = (char)c;
    ++n;
  }
  if (c != EOF) ungetc(c, fp);
  if (n >= size) {
    word[0] = 'x';
    n = size - 1;
  }
  word[n] = '\0';
  return n;
}

/* An integer as Turbo Pascal reads it: a sign, then decimal digits or $ and hexadecimal
   digits; nothing else may follow. */
static int integer_text(const char *w, long *value) {
  long v = 0;
  int neg = 0, digits = 0, hex = 0;
  if (*w == '+' || *w == '-') neg = *w++ == '-';
  if (*w == '$') hex = 1, ++w;
  for (; *w; ++w, ++digits) {
    int d = *w >= '0' && *w <= '9' ? *w - '0'
            : hex && *w >= 'a' && *w <= 'f' ? *w - 'a' + 10
            : hex && *w >= 'A' && *w <= 'F' ? *w - 'A' + 10 : -1;
    if (d < 0) return 0;
    v = v * (hex ? 16 : 10) + d;
    if (v > 2147483647L) return 0;
  }
  if (!digits) return 0;
  if (hex && v > 0xFFFF) return 0;
  if (hex && v > 0x7FFF) v -= 0x10000; /* $8000..$FFFF are the negative integers */
  *value = neg ? -v : v;
  return 1;
}

/* A real: a sign, digits with an optional fraction, an optional exponent; nothing else may
   follow (no hexadecimal form, no names such as inf). */
static int real_text(const char *w, double *value) {
  const char *p = w;
  char *end;
  int digits = 0;
  if (*p == '+' || *p == '-') ++p;
  while (*p >= '0' && *p <= '9') ++p, ++digits;
  if (*p == '.') {
    ++p;
    while (*p >= '0' && *p <= '9') ++p, ++digits;
  }
  if (!digits) return 0;
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    if (!(*p >= '0' && *p <= '9')) return 0;
    while (*p >= '0' && *p <= '9') ++p;
  }
  if (*p) return 0;
  *value = strtod(w, &end);
  return *end == '\0';
}

/* Reads the rest of the line, at most max characters, leaving the line end (or the Ctrl-Z
   that ends a text) unread. */
static void read_line_part(FILE *fp, char *dst, int max, int terminate) {
  int n = 0, c;
  while (n < max && (c = getc(fp)) != EOF) {
    if (c == '\n' || c == '\r' || c == '\032') {
      ungetc(c, fp);
      break;
    }
    dst[n++] = (char)c;
  }
  if (terminate) dst[n] = '\0';
  else memset(dst + n, ' ', (size_t)(max - n));
}

/* Reads the items of a read or readln.  caps, when given, holds the capacity of each
   argument's string variable, in argument order (width arguments included). */
static void read_items(FILE_INFO *f, const char *format, const int *caps, va_list ap_in) {
  FILE *fp = for_input(f);
  const char *p;
  int index = 0; /* arguments consumed so far */
  va_list ap;
  if (!fp) return;
  va_copy(ap, ap_in);
  for (p = format; *p;) {
    spec_t s;
    if (*p == '\n') {
      /* readln: the rest of the line and its end; a Ctrl-Z ends the text and stays. */
      int c;
      while ((c = getc(fp)) != EOF && c != '\n' && c != '\032') {
      }
      if (c == '\032') ungetc(c, fp);
      ++p;
      continue;
    }
    if (*p != '%') {
      ++p;
      continue;
    }
    {
      const char *start = p + 1;
      p = xlt_parse_spec(start, &s, &ap);
      for (; start < p; ++start)
        if (*start == '*') ++index;
    }
    ++index; /* the item itself */
    if (!is_text(f)) {
      if (fread(va_arg(ap, void *), 1, (size_t)f->elsize, fp) != (size_t)f->elsize)
        io_error(IO_UNEXPECTED_EOF);
      continue;
    }
    switch (s.conv) {
      case 'd': {
        void *target = va_arg(ap, void *);
        char word[64];
        long v = 0;
        if (read_word(fp, word, sizeof word) && !integer_text(word, &v)) {
          io_error(IO_BAD_NUMBER);
          break;
        }
        if (s.byte) *(unsigned char *)target = (unsigned char)v;
        else *(int *)target = (int)v;
        break;
      }
      case 'f':
      case 'e': {
        double *v = va_arg(ap, double *);
        char word[64];
        double d = 0;
        if (read_word(fp, word, sizeof word) && !real_text(word, &d)) {
          io_error(IO_BAD_NUMBER);
          break;
        }
        *v = d;
        break;
      }
      case 'c': {
        char *v = va_arg(ap, char *);
        int c = f->std == 4 ? xlt_kbd_key() : -2;
        if (c == -2) c = getc(fp);
        /* At the end of the text a character read gives Ctrl-Z, as in Turbo Pascal. */
        if (c == '\032') ungetc(c, fp);
        *v = c == EOF ? '\032' : (char)c;
        break;
      }
      case 's': {
        char *v = va_arg(ap, char *);
        int cap = caps && caps[index - 1] >= 0 && caps[index - 1] < XLT_MAXSTR ? caps[index - 1] : XLT_MAXSTR;
        if (s.has_prec) read_line_part(fp, v, s.prec, 0);
        else read_line_part(fp, v, cap, 1);
        break;
      }
      default:
        (void)va_arg(ap, void *);
        break;
    }
  }
  va_end(ap);
}

void XLTF_read(FILE_INFO *f, const char *format, int items, ...) {
  va_list ap;
  (void)items;
  va_start(ap, items);
  read_items(f, format, NULL, ap);
  va_end(ap);
}

void XLTF_read_sized(FILE_INFO *f, const char *format, int items, const int *caps, ...) {
  va_list ap;
  (void)items;
  va_start(ap, caps);
  read_items(f, format, caps, ap);
  va_end(ap);
}

void XLTF_assign(FILE_INFO *f, const char *name) {
  memset(f, 0, sizeof *f);
  snprintf(f->name, sizeof f->name, "%s", name);
  f->elsize = 1;
}

/* Opens f in C mode cmode; an empty name or a device name binds a standard stream. */
static void open_file(FILE_INFO *f, long elsize, int typed, const char *cmode, int mode, int error) {
  if (f->fp && !f->std) fclose(f->fp);
  f->fp = NULL;
  f->std = 0;
  f->elsize = elsize > 0 ? elsize : 1;
  f->typed = typed;
  f->eof = f->eoln = 0;
  f->mode = 0;
  /* Device names are matched without regard to case, as on the systems they come from. */
  if (f->name[0] == '\0' || !strcasecmp(f->name, "CON:") || !strcasecmp(f->name, "TRM:"))
    f->std = mode == 1 ? 2 : 1;
  else if (!strcasecmp(f->name, "KBD:"))
    f->std = mode == 1 ? 4 : 1;
  else if (!strcasecmp(f->name, "LST:") || !strcasecmp(f->name, "AUX:") || !strcasecmp(f->name, "USR:"))
    f->std = 3;
  if (f->std) {
    f->mode = mode;
    return;
  }
  f->fp = fopen(f->name, cmode);
  if (!f->fp) {
    io_error(error);
    return;
  }
  f->mode = mode;
}

/* reset(f) and rewrite(f) arrive with the element size, a flag, and the record size
   of untyped files when the flag is set (which is then the element size).  A file is a
   text when its element size is 1 without the mark of a file of one-byte elements
   (XLT_BYTE_FILE) and without a record size. */
static int elements_typed(long *elsize, int flag) {
  int typed = flag || *elsize < 0 || *elsize > 1;
  if (*elsize < 0) *elsize = -*elsize;
  return typed;
}

void XLTF_reset(FILE_INFO *f, long elsize, int flag, ...) {
  int typed;
  if (flag) {
    va_list ap;
    va_start(ap, flag);
    elsize = va_arg(ap, int);
    va_end(ap);
  }
  typed = elements_typed(&elsize, flag);
  /* A typed file may be written after a reset as well. */
  open_file(f, elsize, typed, typed ? "r+b" : "rb", typed ? 3 : 1, IO_NOT_FOUND);
}

void XLTF_rewrite(FILE_INFO *f, long elsize, int flag, ...) {
  int typed;
  if (flag) {
    va_list ap;
    va_start(ap, flag);
    elsize = va_arg(ap, int);
    va_end(ap);
  }
  typed = elements_typed(&elsize, flag);
  open_file(f, elsize, typed, typed ? "w+b" : "wb", typed ? 3 : 2, IO_CANNOT_CREATE);
}

/* append: the file must exist; writing starts at its end, or at the Ctrl-Z that ends its text
   (found in its last 128 bytes), which is cut off with what follows it. */
void XLTF_append(FILE_INFO *f, int flag, ...) {
  (void)flag;
  open_file(f, 1, 0, "r+b", 2, IO_NOT_FOUND);
  if (f->fp && !f->std) {
    long size, start, at = -1, i;
    char tail[128];
    size_t got;
    fseek(f->fp, 0, SEEK_END);
    size = ftell(f->fp);
    start = size > 128 ? size - 128 : 0;
    fseek(f->fp, start, SEEK_SET);
    got = fread(tail, 1, (size_t)(size - start), f->fp);
    for (i = 0; i < (long)got; ++i)
      if (tail[i] == '\032') {
        at = start + i;
        break;
      }
    if (at >= 0) {
      fflush(f->fp);
      if (ftruncate(fileno(f->fp), at) != 0) io_error(IO_NOT_OUTPUT);
    }
    fseek(f->fp, 0, SEEK_END);
  }
}

void XLTF_close(FILE_INFO *f) {
  if (f->fp && !f->std) fclose(f->fp);
  else if (f->fp) fflush(f->fp);
  if (!f->std) f->fp = NULL;
  f->mode = 0;
}

void XLTF_flush(FILE_INFO *f) {
  if (stream(f)) fflush(f->fp);
}

void XLTF_erase(FILE_INFO *f) {
  if (remove(f->name) != 0) io_error(IO_NOT_FOUND);
}

/* rename never replaces a file that exists under the new name. */
void XLTF_rename(FILE_INFO *f, const char *name) {
  int done;
  if (access(f->name, F_OK) != 0) {
    io_error(IO_NOT_FOUND);
    return;
  }
#ifdef RENAME_NOREPLACE
  done = renameat2(AT_FDCWD, f->name, AT_FDCWD, name, RENAME_NOREPLACE) == 0;
  if (!done && (errno == EINVAL || errno == ENOSYS))
#endif
    done = access(name, F_OK) != 0 && rename(f->name, name) == 0;
  if (!done) io_error(IO_CANNOT_RENAME);
  else snprintf(f->name, sizeof f->name, "%s", name);
}

static long file_size_bytes(FILE *fp) {
  long here = ftell(fp), size;
  fseek(fp, 0, SEEK_END);
  size = ftell(fp);
  fseek(fp, here, SEEK_SET);
  return size;
}

void XLTF_seek(FILE_INFO *f, int n) { XLTF_longseek(f, n); }

void XLTF_longseek(FILE_INFO *f, double n) {
  FILE *fp = stream(f);
  if (!fp || f->std) {
    io_error(IO_NOT_OPEN);
    return;
  }
  if (n < 0 || (long)n * f->elsize > file_size_bytes(fp)) {
    io_error(IO_SEEK_PAST_END);
    return;
  }
  fseek(fp, (long)n * f->elsize, SEEK_SET);
}

void XLTF_truncate(FILE_INFO *f) {
  FILE *fp = stream(f);
  if (!fp || f->std) {
    io_error(IO_NOT_OPEN);
    return;
  }
  fflush(fp);
  if (ftruncate(fileno(fp), ftell(fp)) != 0) io_error(IO_NOT_OUTPUT);
}

int XLTF_filepos(FILE_INFO *f) { return (int)XLTF_longfilepos(f); }

int XLTF_filesize(FILE_INFO *f) { return (int)XLTF_longfilesize(f); }

double XLTF_longfilepos(FILE_INFO *f) {
  FILE *fp = stream(f);
  if (!fp || f->std) return 0;
  return (double)(ftell(fp) / f->elsize);
}

double XLTF_longfilesize(FILE_INFO *f) {
  FILE *fp = stream(f);
  if (!fp || f->std) return 0;
  return (double)(file_size_bytes(fp) / f->elsize);
}

/* blockread/blockwrite move n records of 128 bytes; the flag announces the address
   of a variable that receives the number of records actually moved. */
static void block_io(FILE_INFO *f, void *buf, int n, int flag, va_list ap, int writing) {
  FILE *fp = stream(f);
  size_t done = 0;
  int *result = flag ? va_arg(ap, int *) : NULL;
  if (!fp) io_error(IO_NOT_OPEN);
  else if (n > 0) {
    done = writing ? fwrite(buf, 128, (size_t)n, fp) : fread(buf, 128, (size_t)n, fp);
    if (!result && done < (size_t)n) io_error(writing ? IO_NOT_OUTPUT : IO_UNEXPECTED_EOF);
  }
  if (result) *result = (int)done;
}

void XLTF_blockread(FILE_INFO *f, void *buf, int n, int flag, ...) {
  va_list ap;
  va_start(ap, flag);
  block_io(f, buf, n, flag, ap, 0);
  va_end(ap);
}

void XLTF_blockwrite(FILE_INFO *f, void *buf, int n, int flag, ...) {
  va_list ap;
  va_start(ap, flag);
  block_io(f, buf, n, flag, ap, 1);
  va_end(ap);
}

bool (XLTF_eof)(FILE_INFO *f) {
  FILE *fp = stream(f);
  int c;
  if (!fp) {
    io_error(IO_NOT_OPEN);
    return TRUE;
  }
  if (f->mode == 2) return TRUE;
  c = peek(fp);
  return c == EOF || (is_text(f) && c == '\032');
}

bool (XLTF_eoln)(FILE_INFO *f) {
  FILE *fp = stream(f);
  int c;
  if (!fp) return TRUE;
  c = peek(fp);
  return c == EOF || c == '\n' || c == '\r' || c == '\032';
}

static void skip_blanks(FILE *fp, int lines) {
  int c;
  while ((c = getc(fp)) == ' ' || c == '\t' || (lines && (c == '\n' || c == '\r'))) {
  }
  if (c != EOF) ungetc(c, fp);
}

bool (XLTF_seekeof)(FILE_INFO *f) {
  if (stream(f)) skip_blanks(f->fp, 1);
  return XLTF_eof(f);
}

bool (XLTF_seekeoln)(FILE_INFO *f) {
  if (stream(f)) skip_blanks(f->fp, 0);
  return XLTF_eoln(f);
}

void XLTF_chain(FILE_INFO *f) {
  (void)f;
  XLT_UNSUPPORTED("chain");
}

void XLTF_execute(FILE_INFO *f) {
  (void)f;
  XLT_UNSUPPORTED("execute");
}

/* The file of an Eof or Eoln call: the one given, else the standard input. */
FILE_INFO *XLTF_default_input(FILE_INFO *const *given, size_t count) {
  return count > 1 && given[1] ? given[1] : &XLT_INPUT;
}
