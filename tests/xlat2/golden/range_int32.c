#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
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
w = XLT_RANGE(i,0,65535);
s = XLT_RANGE(i,-128,127);
w = XLT_RANGE(l,0,65535);
l = XLT_RANGE((int64_t)l * l,-2147483648,2147483647);
l = i;
w = 65535;
s = -128;
return 0;
}
