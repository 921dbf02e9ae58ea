#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;

static void b_a(depth, x, n)
short depth; 
short *x; 
short *n; 
{

   if (depth > 0)
      b_a(depth - 1,&((*x)),&((*n)));
   (*x) = (*x) + (*n);
}



static void a(n)
short n; 
{
short x; 

   x = 0;
   b_a(3,&(x),&(n));
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
a(1);
return 0;
}
