#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* The integer types of the later versions: naming one marks the program, and from then on
  constants above 32767 keep their values. */

#define 	SMALL		((-(1)))
static int32_t l; 
static uint16_t w; 
static int8_t s; 
static short i; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
l = 65535 + 100000;
w = 32768;
s = -128;
i = 65535;
l = (int64_t)(int32_t)((int64_t)((int32_t)(i)) * i) + MAXLONGINT / 2;
XLTF_write(&XLT_CON,"%d%d%d%d\n",4,l,w,s,i);
return 0;
}
