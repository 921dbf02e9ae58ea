#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef short vector[3];
typedef char word[(20)+1];
static short x; 
static short y; 
static word w; 
static short *screen;
static short *alias;
static XLT_string_type *text2;

static void p(a, v, u, b, c)
short *a; 
vector v; 
char *u; 
short b; 
char c; 
{
short x; 
short *over = (short*)a;
short *under = (short*)&y;
short *at = (short*)XLTH_ptr(64,23);

   x = (*a);
   (*over) = x;
}




/*
 *    This function initialises static (global) variables
 *    such as strings and sets.
 *    This is needed as C cannot initialise variables with
 *    the result of a function which is required in order
 *    to emulate constant sets (and possibly strings).
 */
static void XLT_initialise_statics()
{
   screen =
      (short*)XLTH_ptr(-18432,0);
   alias =
      (short*)&x;
   text2 =
      (XLT_string_type*)&w;
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
x = (*alias);
return 0;
}
