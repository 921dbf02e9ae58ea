#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef short xlt_type1[3];
typedef struct xlt_type2_record {
    short x;
    } xlt_type2;
typedef TURBOSET2 xlt_type3;

static void inner_outer(a, k, r, s)
xlt_type1 a; 
short *k; 
xlt_type2 *r; 
xlt_type3 *s; 
{

   a[(1)-1] = (*k);
   (*r).x = a[(1)-1];
   XLT_SET_PUT((*s), 0, XLTSOP_tsmake((*k), 12,SETEND));
}



static void outer()
{
xlt_type1 a; 
xlt_type2 r; 
xlt_type3 s; 
short k; 

   k = 2;
   inner_outer(a,&(k),&(r),&(s));
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
outer( );
return 0;
}
