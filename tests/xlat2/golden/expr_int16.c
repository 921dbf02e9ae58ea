#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
static short i; 
static short j; 
static short n; 
static unsigned char b; 
static unsigned char c; 
static double r; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
i = i + j;
XLTF_write(&XLT_CON,"%d%d%d%d%d\n",5,(short)(i + j),(short)(b * c),(short)(b * c * 2),(short)(i + j) / 2,(short)((short)(i * j) * n));
b = XLT_ORD((short)(i + 1) < j);
r = (short)(i * j);
i = ((unsigned short)i >> 3);
i = (b >> 1);
i = XLT_SHL(i, n);
i = XLT_SHR(i, n);
i = i / 10;
i = XLT_MOD(i, -1);
i = (-32768);
i = 32767;
i = -MAXINT - 1;
i = (-32768);
{
int UPPER_LIMIT0 = n;
for (i = 1; i <= UPPER_LIMIT0; ++i)
   {
   j = j + i;
   if (i == UPPER_LIMIT0) break;
   }
}
{
int UPPER_LIMIT1 = 10;
for (i = 1; i <= UPPER_LIMIT1; ++i)
   j = j + i;
i--;
}
return 0;
}
