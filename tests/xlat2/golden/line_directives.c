#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
#line 2 "line_directives.pas"
static short total; 
#line 3 "line_directives.pas"
static char name[(10)+1]; 
#include	"part.pa3"
#line 8 "line_directives.pas"

static void inner_outer(n)
short *n; 
{

#line 9 "line_directives.pas"
   total = total + (*n);
}


#line 11 "line_directives.pas"

static void outer(n)
short n; 
{

#line 12 "line_directives.pas"
   inner_outer(&(n));
#line 13 "line_directives.pas"
   if (total > 2)
#line 14 "line_directives.pas"
      XLTF_write(&XLT_CON,"%s\n",1,"big");
   else 
#line 16 "line_directives.pas"
      XLTF_write(&XLT_CON,"%s\n",1,"small");
}


#line 19 "line_directives.pas"
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
#line 20 "line_directives.pas"
total = 0;
#line 21 "line_directives.pas"
XLTA_str_assign(name,XLTS_ch2str('x'));
#line 22 "line_directives.pas"
outer(3);
#line 23 "line_directives.pas"
twice(&(total));
#line 24 "line_directives.pas"
XLTF_write(&XLT_CON,"%s%d\n",2,name,total);
return 0;
}
