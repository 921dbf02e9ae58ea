#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;

#define 	MAX		(100)

#define 	TOP		(MAX)

#define 	NEG		((-(5)))

#define 	BOTTOM		((-(MAX)))

#define 	RATIO		(2.5)

#define 	PAIR		("abcd")

#define 	LINE		("ab\015")

#define 	QUOTE		("say \"hi\"!")

#define 	EMPTY		("x")

#define 	LETTER		('q')

#define 	CTRL		('\007')
static TURBOSET DIGITS;
static short count = 3;
static char title[(10)+1] = "z";
static short primes[3] = {2, 3, 5};
static char table[2][2] = {{'a', 'b'}, {'c', 'd'}};
typedef struct point_record {
    short x;
    short y;
    } point;
static point origin = {0, TOP};
static TURBOSET hexset;

static void local()
{

#define 	INNER		(7)
TURBOSET VOWELS = XLTSOP_tsmake('a', 'e',SETEND);
static short start = 1;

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
   DIGITS =
      XLTSOP_tsmake('0', SETTO, '9',SETEND);
   hexset =
      XLTSOP_tsmake('a', SETTO, 'f',SETEND);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
return 0;
}
