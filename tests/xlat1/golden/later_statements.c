#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct node_record  *pnode;
typedef struct node_record {
    short v;
    pnode next;
    } XLT_PACKED node;
static short i; 
static double x; 
static double y; 
static double z; 
static double w; 
static pnode p; 
static char c; 

static double half(v)
double v; 
{
double Fretval; 

   Fretval = XLT_RDIV(v, 2);
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
{
int UPPER_LIMIT0 = 10;
for (i = 1; i <= UPPER_LIMIT0; ++i)
   {
   if (i == 2)
      continue;
   while (i > 5)
      break;
   do
      {
      ++i;
      }
   while (!(TRUE));
   if (i > 8)
      goto xlt_break1;
   }
i--;
xlt_break1: ;
}
++i;
i -= 2;
p = (node *)malloc(sizeof(node));
p->next = (node *)malloc(sizeof(node));
p->next->v = 1;
XLTF_write(&XLT_CON,"%d%d\n",2,p->next->v,p->next->v);
x = 1;
y = x;
z = half(y);
w = z;
c = XLTV_readkey( );
if ((c == '\033'))
   return 0;
return 0;
}
