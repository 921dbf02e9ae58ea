#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef char word[(10)+1];

static char* rev(w)
word w; 
{
word Fretval; 
Fretval[0] = '\0';
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(w,(10+1));

   if (XLT_LENGTH(w) <= 1)
      XLTA_str_assign(Fretval,w);
   else 
      XLTA_str_assign(Fretval,XLTST_concat(2,rev(XLTST_copy(w,2,XLT_LENGTH(w) - 1)),XLTS_ch2str(w[(1)-1])));
return(XLTS_result(Fretval));
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLTF_write(&XLT_CON,"%s\n",1,rev("abc"));
return 0;
}
