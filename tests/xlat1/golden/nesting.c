#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
static short total; 

static void helper_a(x)
short *x; 
{

   (*x) = (*x) + 1;
}



static void c_b_a(z, x, n, y)
short *z; 
short *x; 
short *n; 
short *y; 
{

   (*z) = (*x) + (*n);
   (*x) = (*x) + (*y);
   helper_a(&((*x)));
}



static void b_a(x, n, y)
short *x; 
short *n; 
short *y; 
{
short z; 

   z = 0;
   c_b_a(&(z),&((*x)),&((*n)),&((*y)));
   c_b_a(&(z),&((*x)),&((*n)),&((*y)));
}



static void a(n)
short n; 
{
short x; 
short y; 

   x = 0;
   y = 1;
   b_a(&(x),&(n),&(y));
   helper_a(&(x));
}



static void helper_d()
{

   total = total + 1;
}



static void d()
{

   helper_d( );
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
a(2);
d( );
return 0;
}
