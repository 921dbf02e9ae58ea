#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Under R+ indexes, values assigned to subranges, bytes, chars and enumerations (results of
  succ, pred and integer operations among them) and the codes given to chr are checked;
  constants within their bounds and values of a type within the target's are not. */
enum {
    apple,
    pear,
    plum	};
typedef unsigned char col;
typedef short small;
typedef char letters;
typedef short INTER_ARR1[8];
static INTER_ARR1 a; 
typedef unsigned char INTER_ARR2[10][3];
static INTER_ARR2 m; 
typedef short INTER_ARR3[256];
static INTER_ARR3 w; 
static char s[(5)+1]; 
static unsigned char b; 
static short i; 
static col c; 
static small sm; 
static char ch; 
static letters l; 

static small f(x)
short x; 
{
small Fretval; 

   Fretval = XLT_RANGE(x,1,10);
return(Fretval);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
a[XLT_INDEX(i,-2,5)+2] = a[(3)+2];
m[XLT_INDEX(i + 1,1,10)-1][XLT_INDEX(c,0,2)] = 3;
m[(2)-1][pear] = b;
w[ch] = 1;
XLT_STR_PUT(s,XLT_INDEX(i,0,5),s[(2)-1]);
b = XLT_RANGE(i,0,255);
b = XLT_RANGE(b + 1,0,255);
b = 7;
sm = XLT_RANGE(i,1,10);
sm = f(3);
c = XLT_RANGE(XLT_SUCC(c),0,2);
c = plum;
l = XLT_RANGE(ch,97,122);
ch = XLT_CHR(XLT_RANGE(i,0,255));
ch = XLT_CHR(b);
XLTF_write(&XLT_CON,"%d%d\n",2,XLT_ORD(XLT_PRED(c)),XLT_ORD(XLT_SUCC(l)));
a[(i)+2] = 1;
XLT_STR_PUT(s,i,'x');
b = i;
c = XLT_SUCC(c);
ch = XLT_CHR(i);
return 0;
}
