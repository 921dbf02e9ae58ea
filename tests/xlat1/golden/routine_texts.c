#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Routines of different lengths one after the other at the same nesting level: each must
  reach the output whole, and nothing of a longer one before it. */
static short total; 

static void innerlong_longone(a, first, second, b, c)
short *a; 
short *first; 
short *second; 
short *b; 
short *c; 
{

   (*a) = (*first) + (*second);
   (*b) = (*a) * 2;
   (*c) = (*b) - (*a);
   total = total + (*a) + (*b) + (*c);
   XLTF_write(&XLT_CON,"%s%d%c%d%c%d\n",6,"inner long: ",(*a),' ',(*b),' ',(*c));
}



static void longone(first, second)
short first; 
short second; 
{
short a; 
short b; 
short c; 

   innerlong_longone(&(a),&(first),&(second),&(b),&(c));
   XLTF_write(&XLT_CON,"%s%d\n",2,"long one done with a lot of text after it ",total);
}



static void USR_short()
{

   total = 0;
}



static void hi_middle(y, x)
short *y; 
short *x; 
{

   (*y) = (*x);
}



static short middle(x)
short x; 
{
short y; 
short Fretval; 

   hi_middle(&(y),&(x));
   Fretval = y;
return(Fretval);
}



static void p()
{

}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
longone(1,2);
USR_short( );
total = middle(5);
p( );
XLTF_write(&XLT_CON,"%d\n",1,total);
return 0;
}
