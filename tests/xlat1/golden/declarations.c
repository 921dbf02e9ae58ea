#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;

#define 	MAX		(10)

#define 	NEG		((-(10)))

#define 	SAME		(MAX)

#define 	PLUS		((+(5)))

#define 	GREETING		("it\'s\015\012")
static short t = 5;
static short v[3] = {1, 2, 3};
typedef struct INTERM_REC000_record {
    short x;
    short y;
    } INTERM_REC000;
static INTERM_REC000 origin = {0, 1};
static TURBOSET vowels;
typedef char r;
enum {
    udef_black,
    x	};
typedef unsigned char e;
typedef TURBOSET1 s;
typedef TURBOSET bits;
typedef struct node_record  *pnode;

typedef struct VNT0_case_udef_black_type_record {
    double b;
    } VNT0_case_udef_black_type;


typedef struct VNT1_case_x_type_record {
    char c;
    unsigned char d;
    } VNT1_case_x_type;


typedef union {
    VNT0_case_udef_black_type VNTcase_udef_black;
    VNT1_case_x_type VNTcase_x;
    } VARIANT_type2;

typedef struct node_record {
    short key;
    pnode next;
    e kind;
    VARIANT_type2 variant_part;
    } XLT_PACKED node;
typedef bool grid[10][256];
typedef char name[(20)+1];
static FILE_INFO f; 
static FILE_INFO tx; 
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_INT, 0, sizeof(short)},
    {XLT_P_END}};
static FILE_INFO ints; 
static pnode p; 
static pnode q; 
static short *w;
static short *w2;
static char ch; 


/*
 *    This function initialises static (global) variables
 *    such as strings and sets.
 *    This is needed as C cannot initialise variables with
 *    the result of a function which is required in order
 *    to emulate constant sets (and possibly strings).
 */
static void XLT_initialise_statics()
{
   vowels =
      XLTSOP_tsmake('a', 'e', SETTO, 'i',SETEND);
   w =
      (short*)XLTH_ptr(64,23);
   w2 =
      (short*)w;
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
ch = '\015';
p = q->next;
goto done;
done:
;
return 0;
}
