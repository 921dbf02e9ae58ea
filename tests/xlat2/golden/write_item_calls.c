#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* One call per item where an item calls a function that has effects (ioresult too); one call
  otherwise. */
static short n; 

static short twice(k)
short k; 
{
short t; 
short Fretval; 

   t = k * 2;
   Fretval = t;
return(Fretval);
}



static short noisy(k)
short k; 
{
short Fretval; 

   XLTF_write(&XLT_CON,"%c%d%c",3,'[',k,']');
   Fretval = k;
return(Fretval);
}



static short bump()
{
short Fretval; 

   n = n + 1;
   Fretval = n;
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
n = 0;
XLTF_write(&XLT_CON,"%c%d%c\n",3,'a',twice(n),'b');
XLTF_write_part(&XLT_CON,"%c",1,'a'), XLTF_write_part(&XLT_CON,"%d",1,noisy(1)), XLTF_write(&XLT_CON,"%c\n",1,'b');
XLTF_write_part(&XLT_CON,"%d",1,bump( )), XLTF_write_part(&XLT_CON,"%c",1,' '), XLTF_write(&XLT_CON,"%d\n",1,n);
XLTF_write(&XLT_CON,"%d\n",1,noisy(2));
XLTF_write_part(&XLT_CON,"%s",1,"io "), XLTF_write(&XLT_CON,"%d\n",1,XLTF_ioresult( ));
return 0;
}
