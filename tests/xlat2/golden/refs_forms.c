#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef short INTER_ARR1[5];

typedef struct VNT0_case_1_type_record {
    short x;
    } VNT0_case_1_type;


typedef union {
    VNT0_case_1_type VNTcase_1;
    } VARIANT_type1;

typedef struct rec_record {
    INTER_ARR1 a;
    short f;
    struct rec_record  *next;
    VARIANT_type1 variant_part;
    } XLT_PACKED rec;
typedef short idx;
typedef char line[(10)+1];
enum {
    udef_red,
    udef_green	};
typedef unsigned char colour;
typedef short INTER_ARR2[10];
static INTER_ARR2 a; 
typedef short INTER_ARR3[11];
static INTER_ARR3 b; 
typedef short INTER_ARR4[10];
static INTER_ARR4 z; 
typedef short INTER_ARR5[2];
static INTER_ARR5 e; 
typedef short INTER_ARR6[256];
static INTER_ARR6 ch; 
typedef short INTER_ARR7[2];
static INTER_ARR7 bo; 
typedef short INTER_ARR8[10];
static INTER_ARR8 al; 
typedef double INTER_ARR9[2][3];
static INTER_ARR9 m; 
static char s[(80)+1]; 
typedef char (INTER_ARR10[3])[(5)+1];
static INTER_ARR10 words; 
static rec  *p; 
static rec r; 
static short i; 
static short j; 
static char c; 
static line  *ps; 

static short g(u, v)
short u; 
short v; 
{
short Fretval; 

   Fretval = u;
return(Fretval);
}



static void q(x, v, arr)
short *x; 
rec *v; 
idx *arr; 
{

   (*x) = 1;
   (*v).f = (*x);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
i = a[(i)-1];
i = b[(i)+5];
i = z[i] + e[udef_green] + ch['a'] + bo[TRUE] + al[(3)-1];
m[(i)-1][( j)-1] = m[(i)-1][(j)-1];
c = (*XLT_STR_AT(s,i));
i = XLT_LENGTH(s) + XLT_ORD(XLT_LENGTH(s));
i = a[(g(i,j))-1];
p->f = p->a[(2)-1];
i = r.f;
c = words[(2)-1][( 3)-1];
c = words[(2)-1][(3)-1];
r.variant_part.VNTcase_1.x = 4;
p = p->next;
i = p->next->f;
i = XLT_ORD(XLT_LENGTH((*ps))) + XLT_ORD((*ps)[(2)-1]);
return 0;
}
