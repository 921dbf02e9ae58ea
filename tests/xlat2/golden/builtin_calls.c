#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef char name[8];
typedef short  *ptr;
static short i; 
static short w; 
static short dp; 
static double r; 
static char s[(20)+1]; 
static char c; 
static bool b; 
static FILE_INFO f; 
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_INT, 0, sizeof(short)},
    {XLT_P_END}};
static FILE_INFO g; 
typedef unsigned char INTER_ARR1[128];
static INTER_ARR1 buf; 
static name nm; 
static ptr p; 
static short code; 

static void take(n, t)
short *n; 
char t[(20)+1]; 
{
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(t,(20+1));

}



static void two(a, b)
short a; 
short b; 
{

}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLTF_write(&XLT_CON,"\n",0,0L);
XLTF_write(&XLT_CON,"%d\n",1,i);
XLTF_write(&XLT_CON,"%*d",1,5,i);
XLTF_write(&XLT_CON,"%18.10le",1,r);
XLTF_write(&XLT_CON,"%*.10le",1,8,r);
XLTF_write(&XLT_CON,"%8.2lf",1,r);
XLTF_write(&XLT_CON,"%*.*lf",1,w,dp,r);
XLTF_write(&XLT_CON,"%*.*lf",1,w,2,r);
XLTF_read(&XLT_KBD,"%hd\n",1,&(i));
XLTF_read(&XLT_KBD,"%s",1,s);
XLTF_read(&XLT_KBD,"%18le%c\n",2,&(r),&(c));
XLTF_write(&f,"%d%s\n",2,i,s);
XLTF_write(&XLT_CON,"%.*s",1,sizeof(name),nm);
XLTF_write(&XLT_CON,"%*.*s",1,4,nm);
XLTF_write(&XLT_CON,"%s%?",2,((b)?"TRUE":"FALSE"),buf);
i = XLTM_I_abs(i);
r = XLTM_R_abs(r);
i = XLTM_I_sqr(3);
r = XLTM_R_random( );
b = XLT_PRED_BOOL(b);
b = XLT_SUCC(b);
p = (short *)malloc(sizeof(short));
XLTF_reset(&(f),sizeof(char),0,0L);
XLTF_rewrite(&(g),sizeof(short),XLT_LAYOUT,XLT_layout1);
XLTF_blockread(&(g),buf,1,0,0L);
XLTF_blockread(&(g),buf,1,1,&(i));
XLTG_textmode( 0,0L);
XLTG_textmode( 1,2);
sprintf(s,"%*d",6,i);
sprintf(s,"%8.2lf",r);
sprintf(s,"%d",i);
XLTST_I_val(s,&(i),&(code));
XLTST_R_val(s,&(r),&(code));
take(&(i),XLTS_ch2str(c));
two(1);
i = XLT_LENGTH(s);
XLTA_str_assign(s,XLTST_copy(s,1,2));
r = XLTM_sqrt((double)(2));
c = XLTV_upcase(c);
i = XLT_ORD(c);
c = XLT_CHR(65);
exit(1);
return 0;
XLTR_mark(&(p));
XLTSCR_clrscr( );
XLTSCR_gotoxy(1,2);
XLTF_assign(&(f),"data.txt");
XLTF_close(&(f));
return 0;
}
