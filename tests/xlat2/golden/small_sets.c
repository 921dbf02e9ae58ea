#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
enum {
    udef_red,
    udef_green,
    udef_blue	};
typedef unsigned char colour;
typedef TURBOSET1 low8;
typedef TURBOSET2 mid;
typedef TURBOSET1 colours;
typedef TURBOSET4 letters;
typedef struct rec_record {
    mid m;
    low8 s;
    TURBOSET all;
    } rec;
static mid start;
static low8 table[2] = {{{2}}, {{156}}};
static rec first = {{{2, 128}}, {{0}}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 58, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
static mid a; 
static mid b; 
static TURBOSET2 other; 
static low8 l; 
static colours c; 
static letters t; 
static TURBOSET cs; 
typedef mid INTER_ARR1[3];
static INTER_ARR1 row; 
static rec r; 
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_RAW, XLT_AT(rec, m)},
    {XLT_P_RAW, XLT_AT(rec, s)},
    {XLT_P_SET, XLT_AT(rec, all), 1, 0, 31},
    {XLT_P_END}};
static FILE_INFO f; 
static short i; 
static bool p; 
static char ch; 

static void add(m, e)
mid *m; 
short e; 
{

   XLT_SET_PUT((*m), 1, XLTSOP_tsunion(XLT_SET_GET((*m), 1),XLTSOP_tsmake(e,SETEND)));
}



static short count(m)
mid m; 
{
short Fretval; 

   Fretval = XLT_ORD(XLT_SET_IN((int)9, m, 1));
return(Fretval);
}



static TURBOSET pick(k)
short k; 
{
TURBOSET Fretval; 

   Fretval =XLTSOP_tsassign(Fretval,XLTSOP_tsmake(k,SETEND));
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
   start =
      XLT_SET_NARROW(2, XLTSOP_tsmake(8, 10, SETTO, 12,SETEND), 1);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
XLT_SET_PUT(a, 1, XLTSOP_tsmake(8, 16,SETEND));
b = a;
other = a;
XLT_SET_PUT(a, 1, XLTSOP_tsdiff(XLTSOP_tsunion(XLT_SET_GET(a, 1),XLT_SET_GET(b, 1)),XLTSOP_tsmake(9,SETEND)));
XLT_SET_PUT(a, 1, XLTSOP_tsinter(XLT_SET_GET(a, 1),XLT_SET_GET(b, 1)));
XLT_SET_PUT(row[(2)-1], 1, XLTSOP_tsunion(XLT_SET_GET(row[(1)-1], 1),XLT_SET_GET(a, 1)));
r.m = row[(i)-1];
cs =XLTSOP_tsassign(cs,XLTSOP_tsunion(r.all,XLTSOP_tsmake('a',SETEND)));
XLT_SET_PUT(l, 0, pick(3));
p = XLT_SET_IN((int)i, a, 1);
p = XLT_SET_IN((int)ch, t, 12);
p = XLT_SET_IN((int)udef_blue, c, 0);
p = XLTSOP_tsincl((int)3,pick(i));
p = XLTSOP_tslesseq(XLT_SET_GET(a, 1),XLT_SET_GET(b, 1));
p = XLTSOP_tseq(XLT_SET_GET(a, 1),XLTSOP_tsmake(SETEND));
p = XLTSOP_tsgrteq(cs,XLTSOP_tsmake('a',SETEND));
add(&(a),20);
add(&(row[(3)-1]),i);
i = count(a);
i = count(XLT_SET_NARROW(2, XLTSOP_tsmake(9, 10,SETEND), 1));
i = sizeof(a) + sizeof(low8) + sizeof(r);
XLTF_rewrite(&(f),sizeof(rec),XLT_LAYOUT,XLT_layout1);
XLTF_write(&f,"%?",1,&(r));
return 0;
}
