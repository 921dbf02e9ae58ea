#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct entry_record {
    char name[(5)+1];
    double value;
    short count;
    } XLT_PACKED entry;
typedef struct pair_record {
    short a;
    short b;
    } pair;
static FILE_INFO f; 
typedef entry INTER_ARR1[3];
static INTER_ARR1 t; 
static pair p; 
typedef unsigned char INTER_ARR2[128];
static INTER_ARR2 raw; 
static short got; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLTF_reset(&(f),128,0,0L);
XLTF_blockwrite(&(f),t,1,XLT_LAYOUT,(const XLT_PIECE[]){{XLT_P_RECORD, 0, sizeof(INTER_ARR1), 3, 0, 0, (const XLT_PIECE[]){{XLT_P_STRING, XLT_AT(entry, name)}, {XLT_P_REAL, XLT_AT(entry, value)}, {XLT_P_INT, XLT_AT(entry, count)}, {XLT_P_END}}}, {XLT_P_END}});
XLTF_blockread(&(f),t,1,1|XLT_LAYOUT,&(got),(const XLT_PIECE[]){{XLT_P_RECORD, 0, sizeof(INTER_ARR1), 3, 0, 0, (const XLT_PIECE[]){{XLT_P_STRING, XLT_AT(entry, name)}, {XLT_P_REAL, XLT_AT(entry, value)}, {XLT_P_INT, XLT_AT(entry, count)}, {XLT_P_END}}}, {XLT_P_END}});
XLTF_blockwrite(&(f),&(p),1,0,0L);
XLTF_blockread(&(f),raw,1,0,0L);
return 0;
}
