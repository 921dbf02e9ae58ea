#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
static short i; 
static short j; 
static char c; 
static char s[(10)+1]; 
static bool b; 

static short f(n)
short n; 
{
short Fretval; 

   {
   int UPPER_LIMIT0 = n;
   for (i = 1; i <= UPPER_LIMIT0; ++i)
      {
;
      if (i == UPPER_LIMIT0) break;
      }
   }
   Fretval = n;
return(Fretval);
}



static void loops()
{

   {
   int UPPER_LIMIT1 = 1;
   for (j = 10; j >= UPPER_LIMIT1; --j)
      {
      int UPPER_LIMIT2 = j;
      for (i = 1; i <= UPPER_LIMIT2; ++i)
         {
         i = i;
         if (i == UPPER_LIMIT2) break;
         }
      }
   j++;
   }
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
if (b)
;
else 
;
while (b)
;
while (b)
   {
   i = 1;
   }
LB10:
;
LB20:
i = 2;
IFLAG = FALSE;
i = 3;
IFLAG = TRUE;
if (b)
   if (i > 0)
      i = 1;
   else 
      i = 2;
switch ((int)(i)) {
   case (int)1:
      i = 2;
      break;
   case (int)2:
   case (int)3:
      {
      }
      break;
} 
switch ((int)(c)) {
   case (int)'a':
   case 98:
   case (int)'c':
      i = 1;
      break;
   case (int)'x':
      i = 2;
      break;
   case (int)'y':
      break;
   default:
      i = 0;
      break;
}
switch ((int)(i)) {
   case (int)(-(2)):
   case -1:
   case 0:
   case (int)1:
      i = 5;
      break;
} 
do
   {
   }
while (!(b));
XLTA_str_assign(s,XLTS_ch2str(c));
c= XLTS_str2ch(s);
XLT_change_strlen(s,'\003');
i = XLT_ORD(XLT_LENGTH(s));
i = f(2);
goto LB10;
return 0;
}
