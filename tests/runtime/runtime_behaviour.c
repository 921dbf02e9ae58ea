/* Behaviour of the run-time library: strings, sets, write formats, val, mathematics,
   typed files and the heap, each checked against the exact Turbo Pascal result. */
#define XLT_KEEP_MAIN /* this test has its own main */
#include <turbo.h>

int XLT_paramcount;
char **XLT_paramstr;

static int failures;

static void check_str(const char *what, const char *got, const char *want) {
  if (strcmp(got, want) != 0) {
    ++failures;
    printf("FAIL %s: got [%s], want [%s]\n", what, got, want);
  }
}

static void check_int(const char *what, long got, long want) {
  if (got != want) {
    ++failures;
    printf("FAIL %s: got %ld, want %ld\n", what, got, want);
  }
}

static FILE_INFO out;
static char written[512];

/* What one write call puts into a text file. */
static const char *text_of_last_write(void) {
  FILE *fp;
  size_t n;
  XLTF_close(&out);
  fp = fopen("runtime_behaviour.txt", "rb");
  n = fp ? fread(written, 1, sizeof written - 1, fp) : 0;
  written[n] = '\0';
  if (fp) fclose(fp);
  return written;
}

#define WRITE_CASE(want, ...)                     \
  do {                                            \
    XLTF_rewrite(&out, sizeof(char), 0, 0L);      \
    XLTF_write(&out, __VA_ARGS__);                \
    check_str(#__VA_ARGS__, text_of_last_write(), want); \
  } while (0)

static void strings(void) {
  char s[256], t[21];
  XLTA_str_assign(s, "Turbo");
  check_str("concat counted", XLTST_concat(3, s, XLTS_ch2str(' '), "Pascal"), "Turbo Pascal");
  check_str("concat builtin", XLTST_concat("all ", s), "all Turbo");
  check_str("nested ch2str", XLTST_concat(2, XLTS_ch2str('a'), XLTS_ch2str('b')), "ab");
  {
    static const struct { const char *s; int index, count; const char *want; } copies[] = {
        {"abcdef", 2, 3, "bcd"}, {"abcdef", 5, 10, "ef"}, {"abcdef", 7, 1, ""},
        {"abcdef", 1, 0, ""},    {"abcdef", 2, -1, ""},
    };
    size_t i;
    for (i = 0; i < sizeof copies / sizeof copies[0]; ++i)
      check_str("copy", XLTST_copy(copies[i].s, copies[i].index, copies[i].count), copies[i].want);
  }
  {
    static const struct { const char *sub, *s; int want; } poss[] = {
        {"cd", "abcdcd", 3}, {"x", "abc", 0}, {"", "abc", 1}, {"abc", "abc", 1},
    };
    size_t i;
    for (i = 0; i < sizeof poss / sizeof poss[0]; ++i)
      check_int("pos", XLTST_pos(poss[i].sub, poss[i].s), poss[i].want);
  }
  strcpy(s, "abcdef");
  XLTST_delete(s, 2, 3);
  check_str("delete", s, "aef");
  XLTST_delete(s, 3, 50);
  check_str("delete past end", s, "ae");
  XLTST_insert("XY", s, 2);
  check_str("insert", s, "aXYe");
  XLTST_insert("!", s, 99);
  check_str("insert past end", s, "aXYe!");
  memset(s, 'x', 251);
  s[251] = '\0';
  XLTA_str_assign(s, XLTST_concat(2, s, "more"));
  check_int("concat up to 255", (long)strlen(s), 255);
  strcpy(t, "ab");
  XLT_change_strlen(t, 4);
  check_str("longer length pads", t, "ab  ");
  XLT_change_strlen(t, 1);
  check_str("shorter length cuts", t, "a");
  check_int("str2ch", XLTS_str2ch("q"), 'q');
  {
    static const struct { const char *s; int v, code; } vals[] = {
        {"123", 123, 0}, {"-45", -45, 0}, {"$1F", 31, 0}, {"12x", 12, 3}, {"", -1, 0}, {" 7", 0, 1},
    };
    size_t i;
    for (i = 0; i < sizeof vals / sizeof vals[0]; ++i) {
      int v = -1, code = -1;
      XLTST_I_val(vals[i].s, &v, &code);
      check_int(vals[i].s, v, vals[i].v);
      check_int(vals[i].s, code, vals[i].code);
    }
  }
  {
    double r = 0;
    int code = -1;
    XLTST_R_val("2.5E2", &r, &code);
    check_int("real val", (long)r, 250);
    check_int("real val code", code, 0);
    XLTST_R_val("1.5.", &r, &code);
    check_int("bad real val code", code, 4);
  }
}

static void sets(void) {
  TURBOSET a, b, e;
  a = XLTSOP_tsassign(a, XLTSOP_tsmake('a', SETTO, 'f', 'x', SETEND));
  b = XLTSOP_tsassign(b, XLTSOP_tsmake('a', 'e', SETTO, 'g', SETEND));
  e = XLTSOP_tsassign(e, XLTSOP_tsmake(SETEND));
  {
    static const struct { int e; bool in; } members[] = {
        {'a', TRUE}, {'c', TRUE}, {'f', TRUE}, {'g', FALSE}, {'x', TRUE}, {'y', FALSE}, {300, FALSE}, {-1, FALSE},
    };
    size_t i;
    for (i = 0; i < sizeof members / sizeof members[0]; ++i)
      check_int("in", XLTSOP_tsincl(members[i].e, a), members[i].in);
  }
  check_int("empty", XLTSOP_tsincl(0, e), FALSE);
  check_int("union", XLTSOP_tseq(XLTSOP_tsunion(a, b), XLTSOP_tsmake('a', SETTO, 'g', 'x', SETEND)), TRUE);
  check_int("diff", XLTSOP_tseq(XLTSOP_tsdiff(a, b), XLTSOP_tsmake('b', 'c', 'd', 'x', SETEND)), TRUE);
  check_int("inter", XLTSOP_tseq(XLTSOP_tsinter(a, b), XLTSOP_tsmake('a', 'e', 'f', SETEND)), TRUE);
  check_int("noteq", XLTSOP_tsnoteq(a, b), TRUE);
  check_int("lesseq", XLTSOP_tslesseq(XLTSOP_tsmake('b', SETEND), a), TRUE);
  check_int("not lesseq", XLTSOP_tslesseq(b, a), FALSE);
  check_int("grteq", XLTSOP_tsgrteq(a, e), TRUE);
  check_int("set range to 255", XLTSOP_tsincl(255, XLTSOP_tsmake(250, SETTO, 255, SETEND)), TRUE);
}

/* Compares all 32 bytes of two sets. */
static int differs(TURBOSET a, TURBOSET b) { return memcmp(a.bits, b.bits, 32) != 0; }

/* The set lo..hi (as bytes) bit by bit. */
static TURBOSET range_by_bits(int lo, int hi) {
  TURBOSET s;
  int i;
  memset(&s, 0, sizeof s);
  for (i = lo & 255; i <= (hi & 255); ++i) s.bits[i >> 3] |= (unsigned char)(1u << (i & 7));
  return s;
}

/* Constructors built inline (up to 8 ints), by the library's builder of longer lists and by
   the library's XLTSOP_tsmake give the same sets, for ranges that start and end at each word's
   edges; small sets are widened at each place in the map. */
static void set_constructors(void) {
  static const int ends[] = {-1, 0, 1, 7, 8, 62, 63, 64, 65, 127, 128, 129, 191, 192, 254, 255, 256};
  size_t i, j;
  int first, n;
  for (i = 0; i < sizeof ends / sizeof ends[0]; ++i)
    for (j = 0; j < sizeof ends / sizeof ends[0]; ++j) {
      int lo = ends[i], hi = ends[j];
      TURBOSET want = range_by_bits(lo, hi), with_x = want;
      with_x.bits['x' >> 3] |= 1u << ('x' & 7);
      with_x.bits[(lo & 255) >> 3] |= (unsigned char)(1u << (lo & 7));
      check_int("inline range", differs(XLTSOP_tsmake(lo, SETTO, hi, SETEND), want), 0);
      check_int("library range", differs((XLTSOP_tsmake)(lo, SETTO, hi, SETEND), want), 0);
      check_int("long list", differs(XLTSOP_tsmake('x', 'x', 'x', 'x', lo, lo, SETTO, hi, SETEND), with_x), 0);
      check_int("inline list", differs(XLTSOP_tsmake('x', lo, lo, SETTO, hi, SETEND), with_x), 0);
      check_int("element", XLTSOP_tsincl(lo & 255, XLTSOP_tsmake(lo, SETEND)), TRUE);
      check_int("no other element", XLTSOP_tsincl((lo + 1) & 255, XLTSOP_tsmake(lo, SETEND)), FALSE);
    }
  {
    /* The library's definitions of the operators' names (a call through a parenthesised name
       reaches them, not the inline functions) give what the inline ones give. */
    TURBOSET a = XLTSOP_tsmake('a', SETTO, 'f', 'x', SETEND), b = XLTSOP_tsmake('e', SETTO, 'z', SETEND);
    check_int("library union", differs((XLTSOP_tsunion)(a, b), XLTSOP_tsunion(a, b)), 0);
    check_int("library diff", differs((XLTSOP_tsdiff)(a, b), XLTSOP_tsdiff(a, b)), 0);
    check_int("library inter", differs((XLTSOP_tsinter)(a, b), XLTSOP_tsinter(a, b)), 0);
    check_int("library assign", differs((XLTSOP_tsassign)(a, b), b), 0);
    check_int("library in", (XLTSOP_tsincl)('x', a) && !(XLTSOP_tsincl)('y', a) && !(XLTSOP_tsincl)(-1, a), TRUE);
    check_int("library eq", (XLTSOP_tseq)(a, a) && !(XLTSOP_tseq)(a, b), TRUE);
    check_int("library noteq", (XLTSOP_tsnoteq)(a, b) && !(XLTSOP_tsnoteq)(b, b), TRUE);
    check_int("library lesseq", (XLTSOP_tslesseq)(XLTSOP_tsinter(a, b), a) && !(XLTSOP_tslesseq)(a, b), TRUE);
    check_int("library grteq", (XLTSOP_tsgrteq)(b, XLTSOP_tsinter(a, b)) && !(XLTSOP_tsgrteq)(b, a), TRUE);
  }
  for (first = 0; first < 32; ++first)
    for (n = 1; n < 32 && first + n <= 32; ++n) {
      unsigned char bytes[31];
      TURBOSET want, got;
      int k;
      for (k = 0; k < n; ++k) bytes[k] = (unsigned char)(37 * (first + k) + n);
      memset(&want, 0, sizeof want);
      memcpy(want.bits + first, bytes, (size_t)n);
      got = XLT_set_get(bytes, first, (size_t)n);
      check_int("small set at its place", differs(got, want), 0);
    }
}

/* A set of 8..23 takes bytes 1 and 2 of the bit map: widened, looked up and narrowed through
   its own bytes only. */
static void small_sets(void) {
  TURBOSET2 m;
  TURBOSET w;
  static const struct { int e; bool in; } members[] = {
      {8, TRUE}, {9, FALSE}, {16, TRUE}, {23, TRUE}, {7, FALSE}, {24, FALSE}, {0, FALSE},
      {-1, FALSE}, {-249, FALSE}, {264, FALSE}, {300, FALSE},
  };
  size_t i;
  XLT_SET_PUT(m, 1, XLTSOP_tsmake(0, 8, 16, 23, 24, 255, SETEND));
  check_int("small set byte 1", m.bits[0], 1);
  check_int("small set byte 2", m.bits[1], 129);
  for (i = 0; i < sizeof members / sizeof members[0]; ++i)
    check_int("small set in", XLT_SET_IN(members[i].e, m, 1), members[i].in);
  w = XLT_SET_GET(m, 1);
  check_int("small set widened", XLTSOP_tseq(w, XLTSOP_tsmake(8, 16, 23, SETEND)), TRUE);
  m = XLT_SET_NARROW(2, XLTSOP_tsmake(7, 15, 17, SETEND), 1);
  check_int("small set narrowed", m.bits[0] == 128 && m.bits[1] == 2, TRUE);
  check_int("small set sizes", sizeof(TURBOSET1) + sizeof(TURBOSET2) + sizeof(TURBOSET31), 34);
}

static void writes(void) {
  char name[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
  XLTF_assign(&out, "runtime_behaviour.txt");
  /* Turbo Pascal 3: a default field of 18; with a width, no place for a plus sign. */
  WRITE_CASE("  3.1415926536E+00", "%18.10le", 1, 3.14159265358979);
  WRITE_CASE(" -2.5000000000E-03", "%18.10le", 1, -0.0025);
  WRITE_CASE("  0.0000000000E+00", "%18.10le", 1, 0.0);
  WRITE_CASE("1.23E+02", "%*.10le", 1, 8, 123.0);
  WRITE_CASE("1.23450000E+02", "%*.10le", 1, 14, 123.45);
  WRITE_CASE("-1.2345E+02", "%*.10le", 1, 11, -123.45);
  WRITE_CASE("    3.14", "%8.2lf", 1, 3.14159);
  /* Its truncating 40-bit conversion decides a half: 76.25 / 100 falls below 0.7625, 2.5 and
     1.25 stay exact; a negative number keeps its sign when it rounds to zero. */
  WRITE_CASE("76.2|-76.2|3|-0.0", "%0.1lf%c%0.1lf%c%0.0lf%c%0.1lf", 7, 76.25, '|', -76.25, '|', 2.5, '|', -0.05);
  WRITE_CASE("2.67|-0.00|999.9|0", "%0.2lf%c%0.2lf%c%0.1lf%c%0.0lf", 7, 2.675, '|', -0.001, '|', 999.95, '|', 0.4);
  WRITE_CASE("  1.0000000000E+01", "%18.10le", 1, 9.999999999995);
  WRITE_CASE("1.25E+00|1.3E+00", "%*.10le%c%*.10le", 3, 8, 1.25, '|', 7, 1.25);
  /* Eleven significant digits, then zeros; decimals out of 0..24 give the floating form. */
  WRITE_CASE("12345678901000000000.0", "%0.1lf", 1, 12345678901234567890.5);
  WRITE_CASE("1.5E+00|    1.5000000000E+00", "%*.*lf%c%*.*lf", 3, 0, 25, 1.5, '|', 20, -1, 1.5);
  /* A program of a later Turbo version keeps that version's layouts. */
  XLT_later_layouts = 1;
  WRITE_CASE(" 3.1415926536E+00", "%18.10le", 1, 3.14159265358979);
  WRITE_CASE(" 1.2E+02|-1.2345E+02", "%*.10le%c%*.10le", 3, 8, 123.0, '|', 11, -123.45);
  WRITE_CASE("76.3|-76.3|0.00", "%0.1lf%c%0.1lf%c%0.2lf", 5, 76.25, '|', -76.25, '|', -0.001);
  WRITE_CASE("12345678901234600000.0", "%0.1lf", 1, 12345678901234567890.5);
  XLT_later_layouts = 0;
  WRITE_CASE("  -2.500", "%*.*lf", 1, 8, 3, -2.5);
  WRITE_CASE("   42|", "%*d%c", 2, 5, 42, '|');
  WRITE_CASE("ab   x\n", "%s%*s\n", 2, "ab", 4, "x");
  WRITE_CASE("abc", "%.*s", 1, 3, name);
  WRITE_CASE("abcdef", "%*.*s", 1, 4, "abcdef");
  WRITE_CASE("  z", "%*c", 1, 3, 'z');
  WRITE_CASE("\n", "\n", 0, 0L);
  WRITE_CASE("i = 7-1\n", "%s%d%d\n", 3, "i = ", 7, -1);
}

/* str() lays its value out as write does. */
static void str_forms(void) {
  char s[9], t[256];
  sprintf(t, "%*.*lf", 0, 2, 76.125);
  check_str("str fixed", t, "76.12");
  sprintf(t, "%18.10le", -2.5);
  check_str("str floating", t, " -2.5000000000E+00");
  sprintf(t, "%*d", -1, 5);
  check_int("str with a negative width: blanks to the declared length", (int)strspn(t, " "), 255);
  sprintf(s, "%*d", 12, 42);
  check_str("str cut to the declared length", s, "        ");
}

/* The cursor follows what is written, relative to the window; standard output is not a
   terminal here, so only the text itself reaches it. */
static void screen_cursor(void) {
  XLTSCR_gotoxy(10, 5);
  XLTF_write(&XLT_CON, "%s", 1, "abc");
  check_int("wherex after text", XLTG_wherex(), 13);
  check_int("wherey after gotoxy", XLTG_wherey(), 5);
  XLTF_write(&XLT_CON, "\n", 0, 0L);
  check_int("line end returns", XLTG_wherex(), 1);
  check_int("line end moves down", XLTG_wherey(), 6);
  XLTG_window(41, 10, 50, 12);
  check_int("window homes the cursor", XLTG_wherex() * 100 + XLTG_wherey(), 101);
  XLTSCR_gotoxy(11, 1);
  check_int("outside the window: ignored", XLTG_wherex(), 1);
  XLTF_write(&XLT_CON, "%s\n\n\n\n", 1, "0123456789ab");
  check_int("text wraps inside the window", XLTG_wherex() * 100 + XLTG_wherey(), 103);
  XLTG_textmode(0, 0L);
  check_int("textmode restores the screen", XLTG_wherex() * 100 + XLTG_wherey(), 101);
}

static void maths(void) {
  check_int("I_abs", XLTM_I_abs(-5), 5);
  check_int("I_sqr", XLTM_I_sqr(-7), 49);
  check_int("round up", XLTM_round(2.5), 3);
  check_int("round negative", XLTM_round(-2.5), -3);
  check_int("round down", XLTM_round(2.49), 2);
  check_int("trunc", XLTM_trunc(-2.7), -2);
  check_int("odd", XLTM_odd(-3), TRUE);
  check_int("even", XLTM_odd(4), FALSE);
  check_int("hi", XLTM_hi(0x1234), 0x12);
  check_int("lo", XLTM_lo(0x1234), 0x34);
  check_int("swap", XLTV_swap(0x1234), 0x3412);
  check_int("upcase", XLTV_upcase('q'), 'Q');
  check_int("upcase other", XLTV_upcase('1'), '1');
  check_int("int", (long)(XLTM_int(-3.75) * 100), -300);
  check_int("frac", (long)(XLTM_frac(-3.75) * 100), -75);
  check_int("sqrt", (long)XLTM_sqrt(144.0), 12);
  check_int("R_abs", (long)XLTM_R_abs(-2.0), 2);
  check_int("ln exp", XLTM_round(XLTM_ln(XLTM_exp(3.0)) * 1000), 3000);
  check_int("arctan", XLTM_round(XLTM_arctan(1.0) * 4 * 1000), 3142);
  {
    int i, ok = 1;
    for (i = 0; i < 1000; ++i) {
      int r = XLTM_I_random(6);
      double d = XLTM_R_random();
      if (r < 0 || r >= 6 || d < 0 || d >= 1) ok = 0;
    }
    check_int("random ranges", ok, 1);
  }
}

static void value_copy(char *s) {
  INIT_STR_PASS_BY_VALUE;
  STR_PASS_BY_VALUE(s, (10 + 1));
  s[0] = 'X';
}

static void files(void) {
  FILE_INFO g;
  int v[3] = {0, 0, 0}, k;
  char line[256], buf[6] = "hello";
  XLTF_assign(&g, "runtime_behaviour.dat");
  XLTF_rewrite(&g, sizeof(int), 0, 0L);
  for (k = 1; k <= 3; ++k) XLTF_write(&g, "%d", 1, k * 100);
  XLTF_close(&g);
  XLTF_reset(&g, sizeof(int), 0, 0L);
  check_int("filesize", XLTF_filesize(&g), 3);
  XLTF_seek(&g, 2);
  XLTF_read(&g, "%d", 1, &v[0]);
  check_int("seek then read", v[0], 300);
  check_int("eof after last", XLTF_eof(&g), TRUE);
  /* A write right after a read goes where the read stopped. */
  XLTF_seek(&g, 0);
  XLTF_read(&g, "%d", 1, &v[0]);
  XLTF_write(&g, "%d", 1, 250);
  XLTF_read(&g, "%d", 1, &v[1]);
  check_int("read after write", v[1], 300);
  XLTF_seek(&g, 1);
  XLTF_read(&g, "%d", 1, &v[0]);
  check_int("written after read", v[0], 250);
  XLTF_close(&g);
  XLTF_assign(&g, "runtime_behaviour.txt");
  XLTF_rewrite(&g, sizeof(char), 0, 0L);
  XLTF_write(&g, "%d%s\n%s\n", 3, 12, " apples", "next");
  XLTF_close(&g);
  XLTF_reset(&g, sizeof(char), 0, 0L);
  XLTF_read(&g, "%d%s\n", 2, &v[1], line);
  check_int("read number", v[1], 12);
  check_str("read rest of line", line, " apples");
  check_int("not eoln", XLTF_eoln(&g), FALSE);
  XLTF_read(&g, "%s", 1, line);
  check_str("read next line", line, "next");
  check_int("eoln", XLTF_eoln(&g), TRUE);
  XLTF_read(&g, "\n", 0, 0L);
  check_int("eof", XLTF_eof(&g), TRUE);
  XLTF_close(&g);
  IFLAG = FALSE;
  XLTF_assign(&g, "runtime_behaviour.missing");
  XLTF_reset(&g, sizeof(char), 0, 0L);
  check_int("ioresult", XLTF_ioresult(), 1);
  check_int("ioresult cleared", XLTF_ioresult(), 0);
  IFLAG = TRUE;
  value_copy(buf);
  check_str("value parameter copy", buf, "hello");
  remove("runtime_behaviour.txt");
  remove("runtime_behaviour.dat");
}

/* new and dispose in a random order: blocks never overlap, memavail counts the free bytes,
   and once everything is back (or released) the heap is whole again. */
static void heap(void) {
  enum { N = 200 };
  unsigned char *blocks[N] = {0};
  size_t sizes[N], j;
  long whole = (unsigned short)XLTR_memavail() * 16L, used = 0;
  unsigned seed = 1;
  int round, k, overlap = 0;
  void *top;
  for (round = 0; round < 5000; ++round) {
    seed = seed * 1103515245u + 12345u;
    k = (int)((seed >> 16) % N);
    if (blocks[k]) {
      for (j = 0; j < sizes[k]; ++j) overlap |= blocks[k][j] != (unsigned char)k;
      XLT_dispose(blocks[k], sizes[k]);
      used -= (long)(sizes[k] + 7) / 8 * 8;
      blocks[k] = NULL;
    } else {
      sizes[k] = 1 + (seed >> 4) % 700;
      blocks[k] = XLT_new(sizes[k]);
      memset(blocks[k], k, sizes[k]);
      used += (long)(sizes[k] + 7) / 8 * 8;
    }
  }
  check_int("heap blocks apart", overlap, 0);
  check_int("memavail", (unsigned short)XLTR_memavail(), (whole - used) / 16);
  for (k = 0; k < N; ++k)
    if (blocks[k]) XLT_dispose(blocks[k], sizes[k]);
  check_int("maxavail after all disposed", (unsigned short)XLTR_maxavail() * 16L, whole);
  XLTR_mark(&top);
  for (k = 0; k < N; ++k) XLT_dispose(XLT_new(100), k % 2 ? 100 : 0);
  XLTR_release(&top);
  check_int("memavail after release", (unsigned short)XLTR_memavail() * 16L, whole);
}

/* The heap against a plain model of Turbo Pascal's: new takes the lowest free block that is
   large enough (from its start), else memory at the heap pointer; a block given back joins
   its free neighbours, and one at the heap pointer lowers it.  Every address new gives and
   maxavail along the way must be the model's. */
enum { MODEL_MAX = 4000 };
static long model_at[MODEL_MAX], model_size[MODEL_MAX];
static int model_count;
static long model_top;

static void model_remove(int i) {
  memmove(&model_at[i], &model_at[i + 1], (size_t)(model_count - i - 1) * sizeof *model_at);
  memmove(&model_size[i], &model_size[i + 1], (size_t)(model_count - i - 1) * sizeof *model_size);
  --model_count;
}

static long model_new(long n) {
  int i;
  for (i = 0; i < model_count; ++i)
    if (model_size[i] >= n) {
      long at = model_at[i];
      model_at[i] += n;
      model_size[i] -= n;
      if (model_size[i] == 0) model_remove(i);
      return at;
    }
  model_top += n;
  return model_top - n;
}

static void model_dispose(long at, long n) {
  int i = 0;
  while (i < model_count && model_at[i] < at) ++i;
  memmove(&model_at[i + 1], &model_at[i], (size_t)(model_count - i) * sizeof *model_at);
  memmove(&model_size[i + 1], &model_size[i], (size_t)(model_count - i) * sizeof *model_size);
  model_at[i] = at;
  model_size[i] = n;
  ++model_count;
  if (i + 1 < model_count && at + n == model_at[i + 1]) { /* joined to the one after */
    model_size[i] += model_size[i + 1];
    model_remove(i + 1);
  }
  if (i > 0 && model_at[i - 1] + model_size[i - 1] == at) { /* and to the one before */
    model_size[i - 1] += model_size[i];
    model_remove(i);
  }
  if (model_at[model_count - 1] + model_size[model_count - 1] == model_top) {
    model_top = model_at[model_count - 1];
    --model_count;
  }
}

static void heap_first_fit(void) {
  enum { N = 300, ROUNDS = 40000 };
  unsigned char *origin, *blocks[N] = {0};
  size_t sizes[N];
  long whole = (unsigned short)XLTR_memavail() * 16L, news = 0, placed = 0, looks = 0, agreed = 0;
  unsigned seed = 7;
  int round, k, i;
  XLTR_mark(&origin);
  model_count = 0;
  model_top = 0;
  for (round = 0; round < ROUNDS; ++round) {
    seed = seed * 1103515245u + 12345u;
    k = (int)((seed >> 16) % N);
    if (blocks[k]) {
      XLT_dispose(blocks[k], sizes[k]);
      model_dispose((long)(blocks[k] - origin), (long)(sizes[k] + 7) / 8 * 8);
      blocks[k] = NULL;
    } else {
      /* mostly nodes of a few sizes, now and then a larger block */
      sizes[k] = (seed >> 8) % 8 ? 8 + (seed >> 12) % 4 * 8 : 1 + (seed >> 4) % 900;
      blocks[k] = XLT_new(sizes[k]);
      ++news;
      placed += (long)(blocks[k] - origin) == model_new((long)(sizes[k] + 7) / 8 * 8);
    }
    if (round % 97 == 0) {
      long most = whole - model_top;
      for (i = 0; i < model_count; ++i)
        if (model_size[i] > most) most = model_size[i];
      ++looks;
      agreed += (unsigned short)XLTR_maxavail() == most / 16;
    }
  }
  check_int("first fit: new where the model puts it", (int)(news - placed), 0);
  check_int("first fit: maxavail as the model's", (int)(looks - agreed), 0);
  for (k = 0; k < N; ++k)
    if (blocks[k]) XLT_dispose(blocks[k], sizes[k]);
  check_int("first fit: whole again", (unsigned short)XLTR_maxavail() * 16L, whole);
}

int main(void) {
  strings();
  sets();
  set_constructors();
  small_sets();
  writes();
  str_forms();
  screen_cursor();
  maths();
  files();
  heap();
  heap_first_fit();
  if (failures) printf("%d failures\n", failures);
  return failures != 0;
}
