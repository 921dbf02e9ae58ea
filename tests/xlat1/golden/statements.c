#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct inner_record {
    short v;
    } inner;
typedef struct outer_record {
    short v;
    inner i;
    } outer;
static outer o; 
typedef outer INTER_ARR1[5];
static INTER_ARR1 a; 
typedef short INTER_ARR2[5][5];
static INTER_ARR2 m; 
static char c; 
static short x; 
static short k; 
static short s; 
static short i; 

static short g(p, q)
short p; 
short q; 
{
short Fretval; 

   Fretval = p + q;
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
{
}
{
x = 1;
}
{
x = 1;
}
switch ((int)(c)) {
   case (int)'a':
   case (int)'b':
      x = 1;
      break;
   case (int)'c':
   case 100:
   case (int)'e':
      x = 2;
      break;
   default:
      x = 3;
      break;
}
do
   {
   i = i + 1;
   }
while (!(i > 9));
{
int UPPER_LIMIT0 = 1;
for (i = 10; i >= UPPER_LIMIT0; --i)
   s = s + i;
i++;
}
o.i.v = 0;
a[(k)-1].v = 0;
m[(g(x,k))-1][(2)-1] = (short)(m[(1)-1][(2)-1] * 2) / (3 - 1);
x = XLT_mem_array[XLT_LONG_PTR(64,23)] + (short)XLT_memw_array[XLT_LONG_PTR(0,2)];
XLT_port[96] = 1;
if (!((XLTSOP_tsincl((int)x,XLTSOP_tsmake(1, 2, SETTO, 4,SETEND)))))
   x = -x;
return 0;
}
