#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef char word[(20)+1];
typedef double vector[3];
typedef short count;

static char* name(n)
short n; 
{
word Fretval; 
Fretval[0] = '\0';

   XLTA_str_assign(Fretval,XLTS_ch2str('x'));
return(XLTS_result(Fretval));
}



static double* scaled(f)
double f; 
{
 static vector Fretval; 

   Fretval[(1)-1] = f;
return(Fretval);
}



static count counted()
{
count Fretval; 

   Fretval = 1;
return(Fretval);
}



static void copy2(a, b, c, d)
word a; 
word b; 
word c; 
char d[(5)+1]; 
{
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(a,(20+1));
STR_PASS_BY_VALUE(b,(20+1));
STR_PASS_BY_VALUE(d,(5+1));

}



static void later();



static short twice();


extern void asm1();


extern double asm2();



static void big()
{

}



static void later(x)
short x; 
{

   big( );
}



static short twice(x)
short x; 
{
short Fretval; 

   Fretval = x * 2;
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
later(twice(2));
return 0;
}
