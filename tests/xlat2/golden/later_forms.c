#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
static short i; 
static short j; 
static unsigned char b; 
static char c; 
typedef short INTER_ARR1[3];
static INTER_ARR1 a; 
static short s; 

static short f()
{
short Fretval; 

   ++j;
   Fretval = 2;
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
while (i < 10)
   {
   ++i;
   if (i == 2)
      continue;
   switch ((int)(i)) {
      case (int)5:
         goto xlt_break1;
         break;
      case (int)6:
         continue;
         break;
   } 
   if (i == 8)
      break;
   }
xlt_break1: ;
do
   {
   i -= 2;
   if (i > 4)
      continue;
   switch ((int)(i)) {
      case (int)3:
         goto xlt_break2;
         break;
   } 
   if (i < 0)
      break;
   }
while (!(i == 0));
xlt_break2: ;
{
int UPPER_LIMIT0 = 10;
for (i = 1; i <= UPPER_LIMIT0; ++i)
   {
   if (i == 2)
      continue;
   if (i == 3)
      goto xlt_break3;
   }
i--;
xlt_break3: ;
}
{
int UPPER_LIMIT1 = 255;
for (b = 250; b <= UPPER_LIMIT1; ++b)
   {
   {
   if (b == 251)
      goto xlt_continue4;
   {
   int UPPER_LIMIT2 = 1;
   for (j = 3; j >= UPPER_LIMIT2; --j)
      if (j == 2)
         goto xlt_break5;
   j++;
   xlt_break5: ;
   }
   switch ((int)(b)) {
      case (int)253:
         goto xlt_break4;
         break;
   } 
   }
   xlt_continue4: ;
   if (b == UPPER_LIMIT1) break;
   }
xlt_break4: ;
}
a[(f( ))-1] += 5;
--c;
c = XLTV_readkey( );
XLT_STEP(s,1,1,20);
XLT_STEP(s,-(i),1,20);
XLT_STEP(c,2,0,255);
++i;
if ((c == 'q'))
   return 0;
return 0;
}
