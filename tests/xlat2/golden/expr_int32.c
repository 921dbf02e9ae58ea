#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef int32_t big;
typedef uint16_t wr;
typedef struct rec_record {
    int32_t a;
    uint16_t b;
    int8_t c;
    short d;
    } rec;
static int32_t l; 
static int32_t m; 
static uint16_t w; 
static int8_t s; 
static short i; 
static short code; 
static big b; 
static wr r; 
static char st[(20)+1]; 
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_LONG, XLT_AT(rec, a)},
    {XLT_P_WORD, XLT_AT(rec, b)},
    {XLT_P_BYTE, XLT_AT(rec, c)},
    {XLT_P_INT, XLT_AT(rec, d)},
    {XLT_P_END}};
static FILE_INFO f; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
l = 100000;
l = (int64_t)(int32_t)((int64_t)l * 3) + 65536;
l = i * i;
l = (int64_t)((int32_t)(i)) * i;
m = (int64_t)(int32_t)((int64_t)l + w) - i;
w = ((uint16_t)(i)) + 1;
i = ((short)(l));
s = ((int8_t)(w));
XLTF_write_part(&XLT_CON,"%d",1,l), XLTF_write_part(&XLT_CON,"%*d",1,8,w), XLTF_write_part(&XLT_CON,"%d",1,s), XLTF_write_part(&XLT_CON,"%d",1,l / 7), XLTF_write_part(&XLT_CON,"%d",1,XLT_LMOD(l, m)), XLTF_write_part(&XLT_CON,"%d",1,w / 3), XLTF_write_part(&XLT_CON,"%d",1,XLT_LSHL(l, 2)), XLTF_write_part(&XLT_CON,"%d",1,(int32_t)XLT_LSHR(l, i)), XLTF_write_part(&XLT_CON,"%d",1,(w >> 1)), XLTF_write_part(&XLT_CON,"%d",1,((uint16_t)~(w))), XLTF_write_part(&XLT_CON,"%d",1,~(l)), XLTF_write(&XLT_CON,"%d\n",1,(l & 65535));
XLTF_write_part(&XLT_CON,"%d",1,32768), XLTF_write_part(&XLT_CON,"%d",1,(-32768)), XLTF_write_part(&XLT_CON,"%d",1,MAXLONGINT), XLTF_write_part(&XLT_CON,"%d",1,XLTM_L_abs(l)), XLTF_write_part(&XLT_CON,"%d",1,XLTM_L_sqr(w)), XLTF_write_part(&XLT_CON,"%d",1,XLTM_L_hi(l)), XLTF_write_part(&XLT_CON,"%d",1,XLTM_L_lo(l)), XLTF_write_part(&XLT_CON,"%d",1,XLTM_L_swap(l)), XLTF_write_part(&XLT_CON,"%d",1,XLTM_hi(w)), XLTF_write_part(&XLT_CON,"%s",1,((XLTM_odd(l))?"TRUE":"FALSE")), XLTF_write_part(&XLT_CON,"%d",1,XLT_ORD(l)), XLTF_write(&XLT_CON,"%d\n",1,(int32_t)XLT_SUCC(l));
XLTF_read(&XLT_KBD,"%ld%hu%hhd%hd\n",4,&(l),&(w),&(s),&(i));
sprintf(st,"%*d",10,l);
XLTST_L_val(st,&(l),&(code));
XLTST_W_val(st,&(w),&(code));
b = 99999;
r = w;
if (l < w)
   l = -l;
switch ((int)(l)) {
   case (int)70000:
      XLTF_write(&XLT_CON,"%d\n",1,l);
      break;
   case (int)100000:
   case 100001:
   case (int)100002:
      XLTF_write(&XLT_CON,"%d\n",1,w);
      break;
} 
{
int UPPER_LIMIT0 = MAXLONGINT;
for (l = MAXLONGINT - 2; l <= UPPER_LIMIT0; ++l)
   {
   m = (int64_t)m + 1;
   if (l == UPPER_LIMIT0) break;
   }
}
{
int UPPER_LIMIT1 = 65535;
for (w = 65534; w <= UPPER_LIMIT1; ++w)
   {
   m = (int64_t)m + 1;
   if (w == UPPER_LIMIT1) break;
   }
}
return 0;
}
