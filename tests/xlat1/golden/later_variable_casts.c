#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Type casts of variables (the later versions): T(v) is the variable v seen as a variable of
  type T, assigned, read, indexed, or with its fields selected; an untyped VAR parameter is
  the usual case. */
typedef struct pair_record {
    short lo;
    short hi;
    } pair;
typedef unsigned char bytes4[4];
static short i; 
static pair p; 
static bytes4 raw; 
static short k; 

static void put(x, v)
char *x; 
unsigned char v; 
{
unsigned char *xlt_cast1 = (unsigned char*)x;

   (*xlt_cast1) = v;
}



static short get(x)
char *x; 
{
short *xlt_cast2 = (short*)x;
short Fretval; 

   Fretval = (*xlt_cast2);
return(Fretval);
}



static void clear(x, n)
char *x; 
short n; 
{
short j; 
bytes4 *xlt_cast3 = (bytes4*)x;

   {
   int UPPER_LIMIT0 = (short)(n - 1);
   for (j = 0; j <= UPPER_LIMIT0; ++j)
      {
      (*xlt_cast3)[j] = 0;
      if (j == UPPER_LIMIT0) break;
      }
   }
}



static short inner_sum(x)
short *x; 
{
pair *xlt_cast4 = (pair*)x;
short Fretval; 

   Fretval = (*xlt_cast4).lo + (*xlt_cast4).hi;
return(Fretval);
}



static short sum(x)
char *x; 
{
short Fretval; 

   Fretval = inner_sum((void *)&((*x)));
return(Fretval);
}


static unsigned char *xlt_cast5;
static pair *xlt_cast6;
static bytes4 *xlt_cast7;


/*
 *    This function initialises static (global) variables
 *    such as strings and sets.
 *    This is needed as C cannot initialise variables with
 *    the result of a function which is required in order
 *    to emulate constant sets (and possibly strings).
 */
static void XLT_initialise_statics()
{
   xlt_cast5 =
      (unsigned char*)&i;
   xlt_cast6 =
      (pair*)&raw;
   xlt_cast7 =
      (bytes4*)&p;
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
i = 258;
put((void *)&(i),7);
XLTF_write(&XLT_CON,"%d\n",1,i);
p.lo = 517;
p.hi = 6;
XLTF_write(&XLT_CON,"%d%c%d\n",3,get((void *)&(p)),' ',sum((void *)&(p)));
(*xlt_cast5) = 1;
XLTF_write(&XLT_CON,"%d\n",1,i);
(*xlt_cast6).lo = 513;
(*xlt_cast6).hi = -1;
{
int UPPER_LIMIT1 = 3;
for (k = 0; k <= UPPER_LIMIT1; ++k)
   XLTF_write(&XLT_CON,"%d%c",2,raw[k],' ');
k--;
}
XLTF_write(&XLT_CON,"\n",0,0L);
XLTF_write(&XLT_CON,"%d%c%d\n",3,(short)((*xlt_cast6).lo + 1),' ',(*xlt_cast7)[2]);
clear((void *)&(p),2);
XLTF_write(&XLT_CON,"%d%c%d\n",3,p.lo,' ',p.hi);
return 0;
}
