#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef double row[3];
typedef double INTER_ARR1[2][3];
static INTER_ARR1 m; 
static row r; 
static short i; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLTA_arr_assign(r,m[(i)-1],sizeof(row));
XLTA_arr_assign(m[(2)-1],r,sizeof(m[(2)-1]));
return 0;
}
