#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Constant expressions, low and high, nil in typed constants, and reset(f, n): the later
  versions' forms, which pass one writes as Turbo Pascal 3's. */

#define 	FIRST		(10)

#define 	LAST		(29)

#define 	SPACE		(' ')

#define 	MSG		("abcd\015")

#define 	MASK		(4080)

#define 	PI2		(6.28318)

#define 	FLAG		(TRUE)

#define 	BIG		(100000)
enum {
    udef_red,
    udef_green,
    udef_blue	};
typedef unsigned char colour;
typedef short small;
typedef char name[(12)+1];
typedef short table[4];
typedef char row[3];
typedef short  *pint;

#define 	TOP		(23)

#define 	LATER		(udef_green)
static table squares = {1, 4, 9, (-(16))};
static pint nothing = NIL;
static TURBOSET vowels;
static table t; 
static name s; 
static row r; 
static colour c; 
static short i; 
static FILE_INFO f; 
typedef short INTER_ARR1[14];
static INTER_ARR1 w; 


/*
 *    This function initialises static (global) variables
 *    such as strings and sets.
 *    This is needed as C cannot initialise variables with
 *    the result of a function which is required in order
 *    to emulate constant sets (and possibly strings).
 */
static void XLT_initialise_statics()
{
   vowels =
      XLTSOP_tsmake('a', 'e', 'i',SETEND);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
XLT_later_layouts = 1;
{
int UPPER_LIMIT0 = 4;
for (i = 1; i <= UPPER_LIMIT0; ++i)
   t[(i)-1] = i;
i--;
}
{
int UPPER_LIMIT1 = udef_blue;
for (c = udef_red; c <= UPPER_LIMIT1; ++c)
   {
   XLTF_write(&XLT_CON,"%d",1,XLT_ORD(c));
   if (c == UPPER_LIMIT1) break;
   }
}
XLTF_write(&XLT_CON,"%d%d%d%s%d%d\n",6,12,0,32767,((FALSE)?"TRUE":"FALSE"),XLT_ORD('\377'),10);
switch ((int)(i)) {
   case (int)4:
      XLTF_write(&XLT_CON,"%s\n",1,MSG);
      break;
   case (int)LAST:
   case (int)30:
   case 31:
   case 32:
   case 33:
   case 34:
   case 35:
   case 36:
   case 37:
   case 38:
   case 39:
   case 40:
   case 41:
   case 42:
   case 43:
   case 44:
   case 45:
   case 46:
   case 47:
   case 48:
   case 49:
   case 50:
   case 51:
   case 52:
   case 53:
   case 54:
   case 55:
   case 56:
   case 57:
   case (int)58:
      XLTF_write(&XLT_CON,"%c\n",1,SPACE);
      break;
} 
XLTF_assign(&(f),"data");
XLTF_rewrite(&(f),128,1,4);
XLTF_reset(&(f),128,1,FIRST);
XLTF_close(&(f));
return 0;
}
