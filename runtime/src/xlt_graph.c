/* The colour graphics adapter of the translated programs: GraphMode (320x200, four greys),
 * GraphColorMode (320x200, a background and a palette of three colours), HiRes (640x200,
 * black and one colour), the drawing routines, turtle graphics, text drawn in 8x8 cells,
 * and the pictures: whenever a program leaves a graphics mode (TextMode, another mode, its
 * end) the screen is written as a PNG file named after the program.
 *
 * Settings (environment):
 *   XLT_PICTURE_DIR     folder of the pictures (default: the current folder)
 *   XLT_PICTURE_ASPECT  when set (and not 0), pictures are scaled to the 4:3 shape that the
 *                       monitor showed (320x240, 640x480); else one pixel per dot
 *   XLT_SHOW_PICTURES   when set, the name of each picture written goes to standard error
 *                       (xlat --run sets it) */
#include "xlt_local.h"

#include <math.h>
#include <png.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

enum { MAX_W = 640, H = 200 };

/* The adapter's sixteen colours as RGB. */
static const unsigned char rgb16[16][3] = {
    {0, 0, 0},       {0, 0, 170},    {0, 170, 0},    {0, 170, 170},  {170, 0, 0},    {170, 0, 170},
    {170, 85, 0},    {170, 170, 170}, {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

/* Colours 1-3 of the four palettes of GraphColorMode. */
static const int palettes[4][3] = {{2, 4, 6}, {3, 5, 7}, {10, 12, 14}, {11, 13, 15}};

enum { TEXT_MODE, GRAPH_MODE, COLOR_MODE, HIRES_MODE };

static int mode = TEXT_MODE;
static int width = 320;
static unsigned char dots[H][MAX_W]; /* colour numbers */
static int palette_no, background, hires_colour = 15;
static int color_table[4] = {3, 2, 1, 0};
static int win_x1, win_y1, win_x2 = 319, win_y2 = H - 1; /* the graphics window */
static unsigned char fill_pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
static int text_col, text_row; /* the text cursor in the picture, 0-based */
static int pictures_written;
static int exit_hook_set;

/* The turtle: its window (centre and size, screen coordinates), its position (turtle
   coordinates: origin at the window's centre, y upwards) and heading (0 north, clockwise). */
static int tw_cx = 159, tw_cy = 99, tw_w = 320, tw_h = 200;
static double tx, ty;
static int heading;
static int pen_down = 1, pen_colour = 3, turtle_shown, wrap_on, turtle_delay;

static int colours(void) { return mode == HIRES_MODE ? 2 : 4; }

/* --- pictures */

static const char *program_name(void) {
  const char *name = XLT_paramstr && XLT_paramstr[0] ? XLT_paramstr[0] : "program";
  const char *slash = strrchr(name, '/');
  return slash ? slash + 1 : name;
}

static void rgb_of(int c, unsigned char out[3]) {
  int index;
  switch (mode) {
    case GRAPH_MODE: {
      static const unsigned char greys[4] = {0, 85, 170, 255};
      out[0] = out[1] = out[2] = greys[c & 3];
      return;
    }
    case COLOR_MODE: index = (c & 3) == 0 ? background : palettes[palette_no][(c & 3) - 1]; break;
    case HIRES_MODE: index = (c & 1) ? hires_colour : 0; break;
    default: index = 0;
  }
  memcpy(out, rgb16[index & 15], 3);
}

static void draw_turtle_shape(unsigned char (*screen)[MAX_W]);

/* Writes the screen as the next picture of the program. */
static void write_picture(void) {
  static unsigned char shown[H][MAX_W];
  const char *dir = getenv("XLT_PICTURE_DIR");
  const char *aspect = getenv("XLT_PICTURE_ASPECT");
  int scaled = aspect && *aspect && strcmp(aspect, "0") != 0;
  int out_h = scaled ? width * 3 / 4 : H;
  char path[4096];
  FILE *fp;
  png_structp png;
  png_infop info;
  unsigned char *row;
  int x, y;
  ++pictures_written;
  if (pictures_written == 1)
    snprintf(path, sizeof path, "%s%s%s.png", dir && *dir ? dir : "", dir && *dir ? "/" : "", program_name());
  else
    snprintf(path, sizeof path, "%s%s%s-%d.png", dir && *dir ? dir : "", dir && *dir ? "/" : "", program_name(),
             pictures_written);
  memcpy(shown, dots, sizeof shown);
  if (turtle_shown) draw_turtle_shape(shown);
  fp = fopen(path, "wb");
  if (!fp) {
    fprintf(stderr, "cannot write the picture %s\n", path);
    return;
  }
  png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  info = png ? png_create_info_struct(png) : NULL;
  row = malloc((size_t)width * 3);
  if (!png || !info || !row || setjmp(png_jmpbuf(png))) {
    fprintf(stderr, "cannot write the picture %s\n", path);
    png_destroy_write_struct(&png, &info);
    free(row);
    fclose(fp);
    return;
  }
  png_init_io(png, fp);
  png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)out_h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (y = 0; y < out_h; ++y) {
    int source = scaled ? y * H / out_h : y;
    for (x = 0; x < width; ++x) rgb_of(shown[source][x], row + 3 * x);
    png_write_row(png, row);
  }
  png_write_end(png, NULL);
  png_destroy_write_struct(&png, &info);
  free(row);
  fclose(fp);
  if (getenv("XLT_SHOW_PICTURES")) fprintf(stderr, "picture written: %s\n", path);
}

static void leave_graphics(void) {
  if (mode != TEXT_MODE) write_picture();
  mode = TEXT_MODE;
}

static void at_exit(void) { leave_graphics(); }

int xlt_graphics_active(void) { return mode != TEXT_MODE; }

/* --- modes */

static void turtle_reset(void);

static void enter_mode(int m) {
  leave_graphics();
  if (!exit_hook_set) {
    exit_hook_set = 1;
    atexit(at_exit);
  }
  mode = m;
  width = m == HIRES_MODE ? 640 : 320;
  /* Setting a mode sets the adapter's colours too: palette 0 on black, white in HiRes. */
  palette_no = 0;
  background = 0;
  hires_colour = 15;
  memset(dots, 0, sizeof dots);
  win_x1 = win_y1 = 0;
  win_x2 = width - 1;
  win_y2 = H - 1;
  text_col = text_row = 0;
  tw_cx = width / 2 - 1;
  tw_cy = H / 2 - 1;
  tw_w = width;
  tw_h = H;
  pen_colour = colours() - 1;
  turtle_shown = 0;
  turtle_reset();
}

void XLTG_graphics(void) {}
void XLTG_graphmode(void) { enter_mode(GRAPH_MODE); }
void XLTG_graphcolormode(void) { enter_mode(COLOR_MODE); }
void XLTG_hires(void) { enter_mode(HIRES_MODE); }
void XLTG_hirescolor(int c) { hires_colour = c & 15; }
void XLTG_palette(int n) { palette_no = n & 3; }
void XLTG_graphbackground(int c) { background = c & 15; }

/* TextMode: the picture is written, and the text screen comes back. */
void xlt_graph_textmode(void) { leave_graphics(); }

/* --- dots */

/* A colour as drawn: -1 translates the dot's present colour through the colour table. */
static void set_dot(int x, int y, int c) {
  if (x < 0 || y < 0 || x >= width || y >= H) return;
  if (c == -1)
    c = color_table[dots[y][x] & 3];
  dots[y][x] = (unsigned char)(c & (colours() - 1));
}

/* A dot in window coordinates, clipped to the window. */
static void plot_in_window(int x, int y, int c) {
  int ax = win_x1 + x, ay = win_y1 + y;
  if (mode == TEXT_MODE || ax < win_x1 || ax > win_x2 || ay < win_y1 || ay > win_y2) return;
  set_dot(ax, ay, c);
}

void XLTG_plot(int x, int y, int c) { plot_in_window(x, y, c); }

/* A rectangle that a line's dots can reach, in the coordinates of its put function. */
struct box {
  double x1, y1, x2, y2;
};

/* Cuts a line longer than any 16-bit program draws to the part inside `b` (parametric
   clipping), so that absurd coordinates cost no time; false when nothing is left. */
static int cut_long_line(int *x1, int *y1, int *x2, int *y2, const struct box *b) {
  double t0 = 0, t1 = 1, dx = (double)*x2 - *x1, dy = (double)*y2 - *y1;
  double p[4], q[4];
  int k;
  p[0] = -dx, q[0] = *x1 - b->x1;
  p[1] = dx, q[1] = b->x2 - *x1;
  p[2] = -dy, q[2] = *y1 - b->y1;
  p[3] = dy, q[3] = b->y2 - *y1;
  for (k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return 0;
      continue;
    }
    {
      double t = q[k] / p[k];
      if (p[k] < 0) {
        if (t > t1) return 0;
        if (t > t0) t0 = t;
      } else {
        if (t < t0) return 0;
        if (t < t1) t1 = t;
      }
    }
  }
  {
    double ax = *x1 + t0 * dx, ay = *y1 + t0 * dy, bx = *x1 + t1 * dx, by = *y1 + t1 * dy;
    *x1 = (int)floor(ax + 0.5), *y1 = (int)floor(ay + 0.5);
    *x2 = (int)floor(bx + 0.5), *y2 = (int)floor(by + 0.5);
  }
  return 1;
}

static void line_in(int x1, int y1, int x2, int y2, int c, void (*put)(int, int, int), const struct box *b) {
  long span_x = labs((long)x2 - x1), span_y = labs((long)y2 - y1);
  long steps = 0;
  int dx, dy, sx, sy, err;
  if ((span_x > 32768 || span_y > 32768) && b && !cut_long_line(&x1, &y1, &x2, &y2, b)) return;
  dx = abs(x2 - x1), dy = -abs(y2 - y1);
  sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  err = dx + dy;
  for (;;) {
    put(x1, y1, c);
    if ((x1 == x2 && y1 == y2) || ++steps > (1L << 20)) break;
    {
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x1 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y1 += sy;
      }
    }
  }
}

/* The window in its own coordinates, a dot wider on each side. */
static struct box window_box(void) {
  struct box b;
  b.x1 = -1, b.y1 = -1, b.x2 = win_x2 - win_x1 + 1, b.y2 = win_y2 - win_y1 + 1;
  return b;
}

void XLTG_draw(int x1, int y1, int x2, int y2, int c) {
  struct box b = window_box();
  line_in(x1, y1, x2, y2, c, plot_in_window, &b);
}

void XLTG_graphwindow(int x1, int y1, int x2, int y2) {
  if (x1 > x2 || y1 > y2) return;
  win_x1 = x1 < 0 ? 0 : x1;
  win_y1 = y1 < 0 ? 0 : y1;
  win_x2 = x2 >= width ? width - 1 : x2;
  win_y2 = y2 >= H ? H - 1 : y2;
}

void XLTG_colortable(int c1, int c2, int c3, int c4) {
  color_table[0] = c1;
  color_table[1] = c2;
  color_table[2] = c3;
  color_table[3] = c4;
}

/* Dots are taller than wide on the monitor: a circle's vertical radius is 5/6 of its
   horizontal one at 320 dots a row, 5/12 at 640, so that it looks round. */
static int vertical_radius(int r) { return (int)floor(r * (width == 640 ? 5.0 / 12.0 : 5.0 / 6.0) + 0.5); }

void XLTG_circle(int x, int y, int r, int c) {
  int ry = vertical_radius(r), step;
  int steps = r < 1 ? 1 : 8 * r;
  if (r < 0 || r > 100000) return; /* beyond every screen */
  /* The four extreme points exactly, the rest along the ellipse. */
  for (step = 0; step < steps; ++step) {
    double a = 2 * M_PI * step / steps;
    plot_in_window(x + (int)floor(r * cos(a) + 0.5), y + (int)floor(ry * sin(a) + 0.5), c);
  }
}

/* An arc around (x, y) from the top of the circle, `angle` degrees clockwise (counter-
   clockwise when negative). */
void XLTG_arc(int x, int y, int angle, int r, int c) {
  int ry = vertical_radius(r), step;
  int span = abs(angle) > 360 ? 360 : abs(angle);
  int steps;
  if (r < 0 || r > 100000) return; /* beyond every screen */
  steps = (r < 1 ? 1 : 8 * r) * span / 360 + 1;
  for (step = 0; step <= steps; ++step) {
    double a = (angle < 0 ? -1 : 1) * (span * M_PI / 180.0) * step / steps;
    plot_in_window(x + (int)floor(r * sin(a) + 0.5), y - (int)floor(ry * cos(a) + 0.5), c);
  }
}

int XLTG_getdotcolor(int x, int y) {
  int ax = win_x1 + x, ay = win_y1 + y;
  if (mode == TEXT_MODE || ax < win_x1 || ax > win_x2 || ay < win_y1 || ay > win_y2) return -1;
  return dots[ay][ax];
}

/* FillScreen: the whole window in one colour (-1 translates every dot). */
void XLTG_fillscreen(int c) {
  int x, y;
  if (mode == TEXT_MODE) return;
  for (y = win_y1; y <= win_y2; ++y)
    for (x = win_x1; x <= win_x2; ++x) set_dot(x, y, c);
}

/* FillShape: from (x, y) outwards, every dot that is not of the border colour, up to the
   border and the window's edges. */
void XLTG_fillshape(int x, int y, int fill, int border) {
  static unsigned char seen[H][MAX_W];
  int *stack;
  size_t top = 0, cap = (size_t)MAX_W * H + 1;
  int ax = win_x1 + x, ay = win_y1 + y;
  if (mode == TEXT_MODE || ax < win_x1 || ax > win_x2 || ay < win_y1 || ay > win_y2) return;
  border &= colours() - 1;
  if (dots[ay][ax] == border) return;
  stack = malloc(cap * sizeof *stack);
  if (!stack) return;
  memset(seen, 0, sizeof seen);
  stack[top++] = ay * MAX_W + ax;
  seen[ay][ax] = 1;
  while (top > 0) {
    int p = stack[--top], px = p % MAX_W, py = p / MAX_W, k;
    static const int nx[4] = {1, -1, 0, 0}, ny[4] = {0, 0, 1, -1};
    set_dot(px, py, fill);
    for (k = 0; k < 4; ++k) {
      int qx = px + nx[k], qy = py + ny[k];
      if (qx < win_x1 || qx > win_x2 || qy < win_y1 || qy > win_y2 || seen[qy][qx]) continue;
      if (dots[qy][qx] == border) continue;
      seen[qy][qx] = 1;
      stack[top++] = qy * MAX_W + qx;
    }
  }
  free(stack);
}

/* Pattern: eight rows of eight dots, the leftmost dot in the high bit. */
void XLTG_pattern(void *p) { memcpy(fill_pattern, p, sizeof fill_pattern); }

/* FillPattern: the rectangle's dots where the pattern (laid over the whole screen) has a 1
   take the colour; the others are left as they are. */
void XLTG_fillpattern(int x1, int y1, int x2, int y2, int c) {
  int x, y;
  if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
  if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
  for (y = y1; y <= y2; ++y)
    for (x = x1; x <= x2; ++x) {
      int ax = win_x1 + x, ay = win_y1 + y;
      if (fill_pattern[ay & 7] & (0x80 >> (ax & 7))) plot_in_window(x, y, c);
    }
}

/* GetPic: a header of three words (2 bits a dot at 320 dots a row, 1 at 640; the width;
   the height), then the rows from the top, the dots packed as in the adapter's memory
   (leftmost dot in the high bits, each row starting on a byte). */
void XLTG_getpic(void *buf, int x1, int y1, int x2, int y2) {
  unsigned char *b = buf;
  int bits = mode == HIRES_MODE ? 1 : 2, per_byte = 8 / bits;
  int w, h, x, y;
  if (mode == TEXT_MODE) return;
  if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
  if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
  w = x2 - x1 + 1;
  h = y2 - y1 + 1;
  b[0] = (unsigned char)bits; b[1] = 0;
  b[2] = (unsigned char)(w & 0xFF); b[3] = (unsigned char)(w >> 8);
  b[4] = (unsigned char)(h & 0xFF); b[5] = (unsigned char)(h >> 8);
  b += 6;
  for (y = 0; y < h; ++y) {
    int row_bytes = (w + per_byte - 1) / per_byte;
    memset(b, 0, (size_t)row_bytes);
    for (x = 0; x < w; ++x) {
      int c = XLTG_getdotcolor(x1 + x, y1 + y);
      if (c < 0) c = 0;
      b[x / per_byte] |= (unsigned char)(c << (8 - bits - (x % per_byte) * bits));
    }
    b += row_bytes;
  }
}

/* PutPic: a picture from GetPic with its lower left corner at (x, y). */
void XLTG_putpic(void *buf, int x, int y) {
  const unsigned char *b = buf;
  int bits = b[0] == 1 ? 1 : 2, per_byte = 8 / bits;
  int w = b[2] | b[3] << 8, h = b[4] | b[5] << 8;
  int row_bytes = (w + per_byte - 1) / per_byte, i, j;
  if (mode == TEXT_MODE) return;
  b += 6;
  for (j = 0; j < h; ++j, b += row_bytes)
    for (i = 0; i < w; ++i) {
      int c = b[i / per_byte] >> (8 - bits - (i % per_byte) * bits) & ((1 << bits) - 1);
      plot_in_window(x + i, y - (h - 1) + j, c);
    }
}

/* --- text in the picture */

void xlt_graph_text(const char *text, size_t n) {
  int cols = width / 8, fg = colours() - 1;
  size_t i;
  if (mode == TEXT_MODE) return;
  for (i = 0; i < n; ++i) {
    unsigned char ch = (unsigned char)text[i];
    if (ch == '\r') {
      text_col = 0;
      continue;
    }
    if (ch == '\n') {
      text_col = 0;
      ++text_row;
    } else if (ch == '\b') {
      if (text_col > 0) --text_col;
      continue;
    } else if (ch == '\a') {
      continue;
    } else {
      int r, k;
      for (r = 0; r < 8; ++r)
        for (k = 0; k < 8; ++k)
          dots[text_row * 8 + r][text_col * 8 + k] = (unsigned char)(xlt_font8x8[ch][r] & (0x80 >> k) ? fg : 0);
      if (++text_col >= cols) {
        text_col = 0;
        ++text_row;
      }
    }
    if (text_row >= 25) {
      /* The screen scrolls up one line of cells. */
      memmove(dots[0], dots[8], sizeof dots[0] * (H - 8));
      memset(dots[H - 8], 0, sizeof dots[0] * 8);
      text_row = 24;
    }
  }
}

void xlt_graph_gotoxy(int x, int y) {
  if (x < 1 || y < 1 || x > width / 8 || y > 25) return;
  text_col = x - 1;
  text_row = y - 1;
}

void xlt_graph_clear(void) {
  memset(dots, 0, sizeof dots);
  text_col = text_row = 0;
}

/* --- turtle graphics */

static void turtle_reset(void) {
  tx = ty = 0;
  heading = 0;
  pen_down = 1;
  wrap_on = 0;
}

/* Positions far beyond any screen are held at a billion dots. */
static int round_int(double v) {
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return (int)floor(v + 0.5);
}

/* The turtle window's edges in turtle coordinates: the screen rectangle of tw_w by tw_h dots
   whose centre dot is (tw_cx, tw_cy). */
static int tw_left(void) { return -(tw_w / 2) + 1 - (tw_w % 2); }
static int tw_right(void) { return tw_left() + tw_w - 1; }
static int tw_top(void) { return tw_h / 2 - 1 + (tw_h % 2); }
static int tw_bottom(void) { return tw_top() - tw_h + 1; }

static double wrapped(double v, int low, int size) {
  double r = fmod(v - low, size);
  return (r < 0 ? r + size : r) + low;
}

/* A dot in turtle coordinates: inside the turtle window only; with Wrap, a dot outside it
   comes in again from the other side. */
static void turtle_dot(int x, int y, int c) {
  if (wrap_on) {
    x = (int)wrapped(x, tw_left(), tw_w);
    y = (int)wrapped(y, tw_bottom(), tw_h);
  }
  if (x < tw_left() || x > tw_right() || y < tw_bottom() || y > tw_top()) return;
  if (mode != TEXT_MODE) set_dot(tw_cx + x, tw_cy - y, c);
}

static void turtle_pause(void) {
  if (turtle_delay > 0 && isatty(STDOUT_FILENO)) {
    struct timespec t;
    t.tv_sec = turtle_delay / 1000;
    t.tv_nsec = (long)(turtle_delay % 1000) * 1000000L;
    nanosleep(&t, NULL);
  }
}

static void move_to(double nx, double ny) {
  if (pen_down) {
    struct box b;
    b.x1 = tw_left() - 1, b.y1 = tw_bottom() - 1, b.x2 = tw_right() + 1, b.y2 = tw_top() + 1;
    line_in(round_int(tx), round_int(ty), round_int(nx), round_int(ny), pen_colour, turtle_dot, wrap_on ? NULL : &b);
  }
  tx = nx;
  ty = ny;
  /* Without Wrap the turtle may leave its window; with it, it comes back from the other side. */
  if (wrap_on) {
    tx = wrapped(tx, tw_left(), tw_w);
    ty = wrapped(ty, tw_bottom(), tw_h);
  }
  turtle_pause();
}

void XLTG_forwd(int d) {
  double a = heading * M_PI / 180.0;
  move_to(tx + d * sin(a), ty + d * cos(a));
}
void XLTG_back(int d) { XLTG_forwd(-d); }
void XLTG_turnleft(int a) { heading = ((heading - a) % 360 + 360) % 360; }
void XLTG_turnright(int a) { heading = ((heading + a) % 360 + 360) % 360; }
void XLTG_setheading(int a) { heading = (a % 360 + 360) % 360; }
int XLTG_heading(void) { return heading; }
void XLTG_setposition(int x, int y) {
  tx = x;
  ty = y;
}
int XLTG_xcor(void) { return round_int(tx); }
int XLTG_ycor(void) { return round_int(ty); }
void XLTG_home(void) {
  tx = ty = 0;
  heading = 0;
}
void XLTG_penup(void) { pen_down = 0; }
void XLTG_pendown(void) { pen_down = 1; }
void XLTG_setpencolor(int c) { pen_colour = c; }
void XLTG_wrap(void) { wrap_on = 1; }
void XLTG_nowrap(void) { wrap_on = 0; }
void XLTG_showturtle(void) { turtle_shown = 1; }
void XLTG_hideturtle(void) { turtle_shown = 0; }
void XLTG_turtledelay(int ms) { turtle_delay = ms; }

bool XLTG_turtlethere(void) {
  int x = round_int(tx), y = round_int(ty);
  return turtle_shown && x >= tw_left() && x <= tw_right() && y >= tw_bottom() && y <= tw_top();
}

/* TurtleWindow: the window's centre (x, y) and size in screen dots; the turtle goes home. */
void XLTG_turtlewindow(int x, int y, int w, int h) {
  if (w < 1 || h < 1) return;
  tw_cx = x;
  tw_cy = y;
  tw_w = w;
  tw_h = h;
  XLTG_home();
}

/* ClearScreen: the turtle window is cleared and the turtle goes home. */
void XLTG_clearscreen(void) {
  int x, y;
  if (mode != TEXT_MODE)
    for (y = tw_bottom(); y <= tw_top(); ++y)
      for (x = tw_left(); x <= tw_right(); ++x) {
        int sx = tw_cx + x, sy = tw_cy - y;
        if (sx >= 0 && sy >= 0 && sx < width && sy < H) dots[sy][sx] = 0;
      }
  XLTG_home();
}

/* The turtle as the picture shows it: a triangle pointing along its heading. */
static unsigned char (*shape_target)[MAX_W];
static void shape_dot(int x, int y, int c) {
  int sx = tw_cx + x, sy = tw_cy - y;
  if (sx >= 0 && sy >= 0 && sx < width && sy < H) shape_target[sy][sx] = (unsigned char)(c & (colours() - 1));
}

static void draw_turtle_shape(unsigned char (*screen)[MAX_W]) {
  double a = heading * M_PI / 180.0;
  double nose_x = tx + 6 * sin(a), nose_y = ty + 6 * cos(a);
  double left_x = tx + 4 * sin(a - 2.5), left_y = ty + 4 * cos(a - 2.5);
  double right_x = tx + 4 * sin(a + 2.5), right_y = ty + 4 * cos(a + 2.5);
  int c = pen_colour < 0 ? colours() - 1 : pen_colour;
  shape_target = screen;
  line_in(round_int(nose_x), round_int(nose_y), round_int(left_x), round_int(left_y), c, shape_dot, NULL);
  line_in(round_int(left_x), round_int(left_y), round_int(right_x), round_int(right_y), c, shape_dot, NULL);
  line_in(round_int(right_x), round_int(right_y), round_int(nose_x), round_int(nose_y), c, shape_dot, NULL);
}
