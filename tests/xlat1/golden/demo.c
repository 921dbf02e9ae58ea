#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;

#define 	MAX		(10)
enum {
    udef_red,
    udef_green	};
typedef unsigned char color;
typedef short INTER_ARR1[10];
static INTER_ARR1 a; 
static color c; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
a[(1)-1] = MAX;
if (a[(1)-1] > 5)
   XLTF_write(&XLT_CON,"%s\n",1,"big");
return 0;
}
