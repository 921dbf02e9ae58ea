#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct point_record {
    short x;
    short y;
    } point;
typedef char name[(10)+1];
typedef short INTER_ARR1[4];
static INTER_ARR1 v; 
typedef short INTER_ARR2[3];
static INTER_ARR2 w; 
typedef point INTER_ARR3[2];
static INTER_ARR3 pts; 
typedef char INTER_ARR4[4];
static INTER_ARR4 chars; 
static name n; 
static short k; 

static short total(a, a_high)
short a[]; 
short a_high; 
{
short i; 
short t; 
short Fretval; 

   t = 0;
   {
   int UPPER_LIMIT0 = a_high;
   for (i = 0; i <= UPPER_LIMIT0; ++i)
      {
      t = t + a[XLT_INDEX(i,0,a_high)];
      if (i == UPPER_LIMIT0) break;
      }
   }
   Fretval = t + (int)((a_high+1)*sizeof(a[0]));
return(Fretval);
}



static void scale(a, a_high, f)
short a[]; 
short a_high; 
short f; 
{
short i; 

   {
   int UPPER_LIMIT1 = a_high;
   for (i = 0; i <= UPPER_LIMIT1; ++i)
      {
      a[XLT_INDEX(i,0,a_high)] = a[XLT_INDEX(i,0,a_high)] * f;
      if (i == UPPER_LIMIT1) break;
      }
   }
   k = total(a,a_high);
}



static void copies(a, a_high, c, c_high)
point a[]; 
short a_high; 
char c[]; 
short c_high; 
{
XLT_ARR_PASS_BY_VALUE(a,(a_high+1)*sizeof(a[0]));

   a[0].x = XLT_ORD(c[XLT_INDEX(c_high,0,c_high)]);
   XLTF_write(&XLT_CON,"%d%c%s\n",3,a[0].x,c[0],(((XLTS_chars_cmp(c,(c_high+1),"abcd",0) == 0))?"TRUE":"FALSE"));
   XLTF_write(&XLT_CON,"%.*s\n",1,(c_high+1),c);
}



static void show(s, nm, p, i, r)
char s[(255)+1]; 
name nm; 
point *p; 
short i; 
double r; 
{

   XLTF_write(&XLT_CON,"%s%s%d%d%18.10le\n",5,s,nm,(*p).x,i,r);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
scale(v,3,2);
scale(w,2,3);
copies(pts,1,chars,3);
show(XLT_CONST_STR(XLTST_concat(2,n,XLTS_ch2str('x'))),n,&(pts[(1)-1]),k,1.5);
show(XLT_CONST_STR(XLTS_ch2str('a')),XLT_CONST_STR(XLTS_ch2str('b')),&(pts[(2)-1]),v[(1)-1] + 1,(double)(k));
return 0;
}
