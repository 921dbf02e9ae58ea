/* The graphics modes, drawn and written as pictures: each case draws, leaves the mode (which
   writes the next picture, pictest.png, pictest-2.png, ...), reads the PNG back with libpng
   and checks dots whose colours can be worked out by hand. */
#define XLT_KEEP_MAIN /* this test has its own main */
#include <turbo.h>
/* The test's own buffers come from the C library, not from a program's Turbo-sized heap. */
#undef malloc
#undef free

#include <png.h>
#include <stdlib.h>
#include <sys/stat.h>

int XLT_paramcount;
char **XLT_paramstr;
extern const unsigned char xlt_font8x8[256][8];

static int failures;
static int pictures;

struct picture {
  int w, h;
  unsigned char *rgb;
};
static struct picture pic;

/* Leaves the graphics mode and reads the picture that this writes. */
static void finish(const char *what) {
  char path[256];
  png_image image;
  XLTG_textmode(0);
  ++pictures;
  if (pictures == 1)
    sprintf(path, "graph_pictures/pictest.png");
  else
    sprintf(path, "graph_pictures/pictest-%d.png", pictures);
  free(pic.rgb);
  pic.rgb = NULL;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) {
    ++failures;
    printf("FAIL %s: no picture %s\n", what, path);
    pic.w = pic.h = 0;
    return;
  }
  image.format = PNG_FORMAT_RGB;
  pic.rgb = malloc(PNG_IMAGE_SIZE(image));
  if (!pic.rgb || !png_image_finish_read(&image, NULL, pic.rgb, 0, NULL)) {
    ++failures;
    printf("FAIL %s: cannot read %s\n", what, path);
    pic.w = pic.h = 0;
    return;
  }
  pic.w = (int)image.width;
  pic.h = (int)image.height;
}

/* The colour of a dot as 0xRRGGBB; -1 outside the picture. */
static long dot(int x, int y) {
  const unsigned char *p;
  if (x < 0 || y < 0 || x >= pic.w || y >= pic.h) return -1;
  p = pic.rgb + 3 * ((size_t)y * pic.w + x);
  return (long)p[0] << 16 | p[1] << 8 | p[2];
}

static void check_dot(const char *what, int x, int y, long want) {
  long got = dot(x, y);
  if (got != want) {
    ++failures;
    printf("FAIL %s: dot (%d,%d) is %06lx, want %06lx\n", what, x, y, got, want);
  }
}

static void check_int(const char *what, long got, long want) {
  if (got != want) {
    ++failures;
    printf("FAIL %s: got %ld, want %ld\n", what, got, want);
  }
}

enum {
  BLACK = 0x000000, BLUE = 0x0000AA, GREEN = 0x00AA00, CYAN = 0x00AAAA, RED = 0xAA0000,
  MAGENTA = 0xAA00AA, BROWN = 0xAA5500, LIGHTGRAY = 0xAAAAAA, LIGHTGREEN = 0x55FF55,
  LIGHTRED = 0xFF5555, YELLOW = 0xFFFF55
};

static void lines(void) {
  int k;
  XLTG_graphcolormode();
  XLTG_palette(1); /* cyan, magenta, light grey */
  XLTG_draw(10, 20, 15, 20, 3);
  XLTG_draw(0, 0, 4, 4, 1);
  finish("lines");
  check_int("picture width", pic.w, 320);
  check_int("picture height", pic.h, 200);
  for (k = 10; k <= 15; ++k) check_dot("horizontal line, both ends drawn", k, 20, LIGHTGRAY);
  check_dot("horizontal line stops", 9, 20, BLACK);
  check_dot("horizontal line stops", 16, 20, BLACK);
  for (k = 0; k <= 4; ++k) check_dot("diagonal line", k, k, CYAN);
  check_dot("diagonal line stops", 5, 5, BLACK);
  check_dot("diagonal line is thin", 1, 0, BLACK);
}

static void window(void) {
  int x;
  XLTG_graphcolormode(); /* palette 0: green, red, brown */
  XLTG_graphwindow(10, 10, 20, 20);
  XLTG_draw(-5, 5, 30, 5, 2);
  XLTG_plot(0, 0, 1);
  check_int("GetDotColor in the window", XLTG_getdotcolor(0, 0), 1);
  check_int("GetDotColor outside the window", XLTG_getdotcolor(11, 0), -1);
  finish("window");
  for (x = 10; x <= 20; ++x) check_dot("clipped line", x, 15, RED);
  check_dot("clipped on the left", 9, 15, BLACK);
  check_dot("clipped on the right", 21, 15, BLACK);
  check_dot("origin at the window's corner", 10, 10, GREEN);
}

static void circle(void) {
  XLTG_graphcolormode();
  XLTG_circle(100, 100, 12, 3); /* vertical radius 12 * 5/6 = 10 */
  finish("circle");
  check_dot("circle right", 112, 100, BROWN);
  check_dot("circle left", 88, 100, BROWN);
  check_dot("circle bottom", 100, 110, BROWN);
  check_dot("circle top", 100, 90, BROWN);
  check_dot("circle centre", 100, 100, BLACK);
  check_dot("beyond the right", 113, 100, BLACK);
  check_dot("beyond the bottom", 100, 111, BLACK);
}

static void fill(void) {
  XLTG_graphcolormode();
  XLTG_draw(50, 50, 60, 50, 1);
  XLTG_draw(60, 50, 60, 60, 1);
  XLTG_draw(60, 60, 50, 60, 1);
  XLTG_draw(50, 60, 50, 50, 1);
  XLTG_fillshape(55, 55, 2, 1);
  finish("fill");
  check_dot("filled centre", 55, 55, RED);
  check_dot("filled corner", 51, 51, RED);
  check_dot("filled corner", 59, 59, RED);
  check_dot("border kept", 50, 55, GREEN);
  check_dot("outside left", 45, 55, BLACK);
  check_dot("outside right", 61, 55, BLACK);
}

static void turtle_square(void) {
  int k;
  XLTG_graphcolormode();
  for (k = 0; k < 4; ++k) {
    XLTG_forwd(20);
    XLTG_turnright(90);
  }
  check_int("turtle back home, x", XLTG_xcor(), 0);
  check_int("turtle back home, y", XLTG_ycor(), 0);
  check_int("turtle heading north again", XLTG_heading(), 0);
  finish("turtle square");
  check_dot("home (screen centre)", 159, 99, BROWN);
  check_dot("north corner", 159, 79, BROWN);
  check_dot("north-east corner", 179, 79, BROWN);
  check_dot("east corner", 179, 99, BROWN);
  check_dot("west side", 159, 89, BROWN);
  check_dot("north side", 169, 79, BROWN);
  check_dot("east side", 179, 89, BROWN);
  check_dot("south side", 169, 99, BROWN);
  check_dot("inside", 169, 89, BLACK);
}

static void colours(void) {
  XLTG_graphcolormode();
  XLTG_palette(2);
  XLTG_graphbackground(1);
  XLTG_plot(1, 0, 1);
  XLTG_plot(2, 0, 2);
  XLTG_plot(3, 0, 3);
  finish("palette 2");
  check_dot("background", 0, 0, BLUE);
  check_dot("palette 2 colour 1", 1, 0, LIGHTGREEN);
  check_dot("palette 2 colour 2", 2, 0, LIGHTRED);
  check_dot("palette 2 colour 3", 3, 0, YELLOW);
  XLTG_graphbackground(0);
  XLTG_palette(0);

  XLTG_hires();
  XLTG_hirescolor(14);
  XLTG_plot(639, 0, 1);
  finish("hires");
  check_int("hires width", pic.w, 640);
  check_dot("hires colour", 639, 0, YELLOW);
  check_dot("hires background", 638, 0, BLACK);

  XLTG_graphmode();
  XLTG_plot(0, 0, 1);
  XLTG_plot(1, 0, 2);
  XLTG_plot(2, 0, 3);
  finish("graphmode");
  check_dot("grey 1", 0, 0, 0x555555);
  check_dot("grey 2", 1, 0, LIGHTGRAY);
  check_dot("white", 2, 0, 0xFFFFFF);
}

static void color_table(void) {
  XLTG_graphcolormode();
  XLTG_plot(5, 5, 1);
  XLTG_plot(5, 5, -1); /* the default table turns 1 into 2 */
  XLTG_plot(6, 5, -1); /* and 0 into 3 */
  XLTG_colortable(0, 0, 0, 1);
  XLTG_plot(7, 5, 3);
  XLTG_plot(7, 5, -1);
  finish("colour table");
  check_dot("1 translated", 5, 5, RED);
  check_dot("0 translated", 6, 5, BROWN);
  check_dot("a table of its own", 7, 5, GREEN);
  XLTG_colortable(3, 2, 1, 0);
}

static void pictures_saved(void) {
  unsigned char buf[64];
  XLTG_graphcolormode();
  XLTG_plot(0, 0, 1);
  XLTG_plot(1, 0, 2);
  XLTG_plot(2, 1, 3);
  XLTG_getpic(buf, 0, 0, 2, 1);
  check_int("GetPic: bits a dot", buf[0] | buf[1] << 8, 2);
  check_int("GetPic: width", buf[2] | buf[3] << 8, 3);
  check_int("GetPic: height", buf[4] | buf[5] << 8, 2);
  check_int("GetPic: first row packed", buf[6], 0x60); /* 01 10 00 00 */
  check_int("GetPic: second row packed", buf[7], 0x0C); /* 00 00 11 00 */
  XLTG_putpic(buf, 100, 51); /* lower left corner */
  finish("GetPic and PutPic");
  check_dot("PutPic top left", 100, 50, GREEN);
  check_dot("PutPic top middle", 101, 50, RED);
  check_dot("PutPic bottom right", 102, 51, BROWN);
  check_dot("PutPic bottom left", 100, 51, BLACK);
}

static void text(void) {
  int r, k;
  XLTG_graphcolormode();
  XLTSCR_gotoxy(2, 3);
  XLTF_write(&XLT_CON, "%c", 1, 'A');
  finish("text");
  for (r = 0; r < 8; ++r)
    for (k = 0; k < 8; ++k)
      check_dot("the letter A in its cell", 8 + k, 16 + r, (xlt_font8x8['A'][r] & (0x80 >> k)) ? BROWN : BLACK);
}

static void aspect(void) {
  setenv("XLT_PICTURE_ASPECT", "1", 1);
  XLTG_graphcolormode();
  XLTG_plot(0, 199, 3);
  finish("4:3 shape");
  unsetenv("XLT_PICTURE_ASPECT");
  check_int("scaled height", pic.h, 240);
  check_dot("last row stays last", 0, 239, BROWN);
}

int main(int argc, char **argv) {
  static char *args[] = {"pictest", NULL};
  (void)argc;
  (void)argv;
  XLT_paramcount = 0;
  XLT_paramstr = args;
  mkdir("graph_pictures", 0755);
  remove("graph_pictures/pictest.png");
  setenv("XLT_PICTURE_DIR", "graph_pictures", 1);
  lines();
  window();
  circle();
  fill();
  turtle_square();
  colours();
  color_table();
  pictures_saved();
  text();
  aspect();
  free(pic.rgb);
  printf("\n%d pictures checked, %d failures\n", pictures, failures);
  return failures ? 1 : 0;
}
