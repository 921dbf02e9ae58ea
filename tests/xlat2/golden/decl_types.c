#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;

#define 	MAX		(10)

#define 	TOP		(MAX)
typedef short flags[2];
typedef unsigned char chars[256];
typedef char bytes[256];
typedef char ints[65535];
typedef double centred[11];
enum {
    udef_red,
    udef_green,
    udef_blue	};
typedef unsigned char colour;
typedef short shades[3];
typedef double matrix[2][3];
typedef double INTER_ARR1[3];
typedef INTER_ARR1 nested[2];
typedef short bounded[10];
typedef short letters[26];
typedef char line[(80)+1];
typedef TURBOSET charset;
typedef TURBOSET2 smallset;
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_INT, 0, sizeof(short)},
    {XLT_P_END}};
typedef FILE_INFO numbers;
typedef FILE_INFO raw;
typedef FILE_INFO plain;
typedef short count;
typedef short small;
typedef struct node_record  *p;
typedef struct node_record {
    short value;
    p next;
    } XLT_PACKED node;

	/* WARNING assuming record forward reference */
static struct undefined_record  *later; 
static p q; 
static TURBOSET cs; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
return 0;
}
