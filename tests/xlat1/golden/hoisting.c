#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
static short total; 

#define 	LIMIT_2		(3)
typedef short small_2;

static void inner_outer(n)
short *n; 
{
small_2 i; 

   {
   int UPPER_LIMIT0 = LIMIT_2;
   for (i = 1; i <= UPPER_LIMIT0; ++i)
      total = total + (*n);
   i--;
   }
}



#define 	LIMIT_2		(4)

static void outer(n)
short n; 
{

   inner_outer(&(n));
   total = total + LIMIT_2;
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
total = 0;
outer(2);
return 0;
}
