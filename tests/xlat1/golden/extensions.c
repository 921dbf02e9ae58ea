#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef char name[(255)+1];
static char s[(255)+1]; 
typedef char xlt_string[(255)+1];

static char* f();


static void p();



static char* f(t)
char t[(255)+1]; 
{
xlt_string Fretval; 
Fretval[0] = '\0';
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(t,(255+1));

   XLTA_str_assign(Fretval,t);
return(XLTS_result(Fretval));
}



static void p(a, b)
short a; 
name b; 
{

   XLTA_str_assign((*(char (*)[(255)+1])b),f(b));
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
p(1,s);
return 0;
}
