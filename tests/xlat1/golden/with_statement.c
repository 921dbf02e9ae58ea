#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct rt_record {
    short n;
    } rt;
static rt r; 
static short x; 
static short i; 
static short max; 
typedef short INTER_ARR1[3][3];
static INTER_ARR1 a; 

static short f(k)
short k; 
{
short Fretval; 

   Fretval = k;
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
x = a[(i)-1][(2)-1] + f(3);
{
r.n = r.n + 1;
if (r.n > max)
   r.n = 0;
else 
   XLTF_write(&XLT_CON,"%s%*d\n",2,"ok",4,r.n);
}
return 0;
}
