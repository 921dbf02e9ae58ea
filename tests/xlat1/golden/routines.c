#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
static short k; 

static short twice();


static void udef_clrscr()
{

   k = 0;
}



static void show(buf, n)
char *buf; 
short n; 
{

   XLTF_write(&XLT_CON,"%d\n",1,n);
}


/*  
PROCEDURE UDEF_draw (x1, y1, x2, y2, c:integer) ;
 EXTERNAL 'graph.bin';   */

extern void USR_asm();


static short twice(x)
short x; 
{
short Fretval; 

   Fretval = 2 * x;
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
udef_clrscr( );
k = twice(k);
show((void *)&(k),1);
return 0;
}
