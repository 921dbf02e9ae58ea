#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* A nested routine is written before the routine around it: it takes the R switch in force at
  its heading, and the switch of the routine around it is restored after it. */
typedef short INTER_ARR1[3];
static INTER_ARR1 a; 
static short i; 

static void inner_outer()
{

   a[XLT_INDEX(i,1,3)-1] = 1;
}



static void outer()
{
short j; 

   j = 2;
   a[(j)-1] = 2;
   inner_outer( );
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
i = 1;
outer( );
a[(i)-1] = 3;
return 0;
}
