#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* CONST parameters and open array parameters of the later versions */
typedef struct item_record {
    char name[(8)+1];
    short qty;
    } XLT_PACKED item;
typedef short INTER_ARR1[4];
static INTER_ARR1 v; 
typedef item INTER_ARR2[2];
static INTER_ARR2 stock; 
static short total; 
typedef char (INTER_ARR3[2])[(255)+1];
static INTER_ARR3 words; 

static short sum();


static void show(s, it, n)
char s[(255)+1]; 
item *it; 
short n; 
{

   XLTF_write(&XLT_CON,"%s%s%d\n",3,s,(*it).name,n);
}



static short sum(a, a_high)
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
      t = t + a[i];
      if (i == UPPER_LIMIT0) break;
      }
   }
   XLTF_write(&XLT_CON,"%d\n",1,(int)((a_high+1)*sizeof(a[0])));
   Fretval = t;
return(Fretval);
}



static void each_names(a, a_high, list, list_high)
item a[]; 
short a_high; 
char (list[])[(255)+1]; 
short list_high; 
{
short i; 

   {
   int UPPER_LIMIT1 = a_high;
   for (i = 0; i <= UPPER_LIMIT1; ++i)
      {
      XLTA_str_assign(list[i],a[i].name);
      if (i == UPPER_LIMIT1) break;
      }
   }
}



static void names(list, list_high, a, a_high)
char (list[])[(255)+1]; 
short list_high; 
item a[]; 
short a_high; 
{
XLT_ARR_PASS_BY_VALUE(a,(a_high+1)*sizeof(a[0]));

   each_names(a,a_high,list,list_high);
   show(list[0],&(a[a_high]),sum(v,3));
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
total = sum(v,3);
names(words,1,stock,1);
return 0;
}
