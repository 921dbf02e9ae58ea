#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Every construct of normalised Pascal, once. */

#define 	MAX		(100)

#define 	NEG		((-(5)))

#define 	TOP		(MAX)

#define 	BOTTOM		((-(MAX)))

#define 	RATIO		(2.5)

#define 	GREETING		("hello world")

#define 	CRLF		("\015\012")

#define 	TAIL		("ab\015")

#define 	LETTER		('x')
static TURBOSET VOWELS;
static short primes[3] = {2, 3, 5};
static char title[(10)+1] = "z";
enum {
    udef_red,
    udef_green,
    udef_blue	};
typedef unsigned char colour;
typedef short small;
typedef short range;
typedef char name[(20)+1];
typedef double matrix[3][101];
typedef char INTER_ARR1[3];
typedef INTER_ARR1 grid[10];
typedef struct node_record  *link;

typedef struct VNT0_case_udef_red_type_record {
    double r;
    } VNT0_case_udef_red_type;


typedef struct VNT1_case_udef_blue_type_record {
    char g;
    unsigned char b;
    } VNT1_case_udef_blue_type;


typedef union {
    VNT0_case_udef_red_type VNTcase_udef_red;
    VNT1_case_udef_blue_type VNTcase_udef_blue;
    } VARIANT_type2;

typedef struct node_record {
    short key;
    link next;
    colour tag;
    VARIANT_type2 variant_part;
    } XLT_PACKED node;

typedef struct VNT3_case_1_type_record {
    short x;
    short y;
    } VNT3_case_1_type;


typedef struct VNT4_case_2_type_record {
    double z;
    } VNT4_case_2_type;


typedef union {
    VNT3_case_1_type VNTcase_1;
    VNT4_case_2_type VNTcase_2;
    } VARIANT_type5;

typedef struct shape_record {
    VARIANT_type5 variant_part;
    } shape;
typedef TURBOSET letters;
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_INT, 0, sizeof(short)},
    {XLT_P_END}};
typedef FILE_INFO intfile;
typedef FILE_INFO anyfile;
typedef FILE_INFO textfile;
typedef struct point_record {
    short px;
    short py;
    } point;
typedef point origin_t;
static point origin = {0, 0};
static short i; 
static short j; 
static char c; 
static name s; 
static matrix m; 
static grid g; 
static link p; 
static node n; 
static shape sh; 
static letters cs; 
static intfile f; 
static textfile t; 
static bool b; 
static double r; 
static short *w;
static short *w2;
static short *w3;

static void fwd();



extern void ext();


extern void ext2();


extern short fext();



static double ffwd();


static void ov()
{

}



static void fwd(a, c2, u)
short *a; 
char c2; 
char *u; 
{
short k; 

   k = (*a);
   (*a) = k + XLT_ORD(c2);
}



static double ffwd(x)
double x; 
{
double Fretval; 

   Fretval = XLT_RMUL(x, 2.0);
return(Fretval);
}



static point mk(v)
short v; 
{

#define 	ONE		(1)
typedef short pair[2];
pair q; 
point Fretval; 

   q[(ONE)-1] = v;
   Fretval.px = q[(1)-1];
   LB5:
   Fretval.py = v;
return(Fretval);
}



static char* first(s2)
name s2; 
{
name Fretval; 
Fretval[0] = '\0';
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(s2,(20+1));

   XLTA_str_assign(Fretval,s2);
   Fretval[(1)-1] = 'A';
return(XLTS_result(Fretval));
}



static link head()
{
link Fretval; 

   Fretval = NIL;
   Fretval->key = 0;
return(Fretval);
}




/*
 *    This function initialises static (global) variables
 *    such as strings and sets.
 *    This is needed as C cannot initialise variables with
 *    the result of a function which is required in order
 *    to emulate constant sets (and possibly strings).
 */
static void XLT_initialise_statics()
{
   VOWELS =
      XLTSOP_tsmake('a', 'e', 'i', SETTO, 'k',SETEND);
   w =
      (short*)&i;
   w2 =
      (short*)XLTH_ptr(64,23);
   w3 =
      (short*)&primes;
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
LB10:
i = 1;
i = (short)((i + 1) * 2) / 3 % 4 - -i;
r = XLT_RADD(XLT_RDIV(i, 2), RATIO);
b = (((!(((i < j) && (i <= j)) || (i > j))) ^ (!(i >= j))) || ((i == j) && !((i != j))));
i = ((unsigned short)(i << 2) >> 1);
b = XLTSOP_tsincl((int)c,XLTSOP_tsmake('a', SETTO, 'z', '_',SETEND));
cs =XLTSOP_tsassign(cs,XLTSOP_tsmake(SETEND));
cs =XLTSOP_tsassign(cs,XLTSOP_tsdiff(XLTSOP_tsunion(VOWELS,XLTSOP_tsmake('q',SETEND)),XLTSOP_tsinter(XLTSOP_tsmake('a',SETEND),cs)));
XLTA_str_assign(s,GREETING);
XLT_change_strlen(s,XLT_CHR(3));
c = s[(1)-1];
m[(1)-1][ 2] = 3.5;
m[(1)-1][3] = m[(1)-1][ 2];
g[(1)-1][ udef_red] = 'a';
g[(2)-1][udef_blue] = LETTER;
p = (node *)malloc(sizeof(node));
p->next = NIL;
p->key = primes[(2)-1];
n.tag = udef_green;
n.variant_part.VNTcase_udef_blue.g = 'x';
sh.variant_part.VNTcase_1.x = sizeof(sh) + sizeof(node);
i = ((short)(c)) + XLT_ORD(udef_blue);
XLT_mem_array[XLT_LONG_PTR(64,23)] = 0;
XLT_memw_array[i] = 1;
XLT_port[1016] = 2;
XLT_port[1016] = XLT_mem_array[XLT_LONG_PTR(-18432,0)];
fwd(&(i),c,(void *)&(r));
ov( );
ext(ov);
XLTF_write(&XLT_CON,"%s%*d%8.2lf%*.*lf%s\n",5,"i = ",5,i,r,i,j,r,s);
XLTF_write(&t,"%c",1,c);
XLTF_read(&XLT_KBD,"%hd%s\n",2,&(i),s);
if (i > 0)
   i = 0;
else 
   if (i < 0)
      i = 1;
   else 
;
if (b)
   if (b)
      i = 2;
   else 
      i = 3;
switch ((int)(i)) {
   case (int)1:
      i = 2;
      break;
   case (int)2:
   case (int)3:
      break;
   case (int)4:
   case 5:
   case (int)6:
      {
      i = 7;
      j = 8;
      }
      break;
} 
switch ((int)(c)) {
   case (int)'a':
   case 98:
   case (int)'c':
      i = 1;
      break;
   default:
      i = 0;
      break;
}
do
   {
   i = i + 1;
   j = j - 1;
   }
while (!(((i > 10) || (j < 0))));
while (i > 0)
   i = i - 1;
{
int UPPER_LIMIT0 = MAX;
for (i = 1; i <= UPPER_LIMIT0; ++i)
   {
   int UPPER_LIMIT1 = 1;
   for (j = 10; j >= UPPER_LIMIT1; --j)
      m[(i)-1][ j] = ffwd((double)(i));
   j++;
   }
i--;
}
goto done;
done:
;
return 0;
}
