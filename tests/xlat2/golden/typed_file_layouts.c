#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
enum {
    udef_circle,
    udef_square	};
typedef unsigned char kind;
typedef struct point_record {
    short x;
    short y;
    } point;
typedef point INTER_ARR1[4];
typedef bool INTER_ARR2[2][3];

typedef struct VNT0_case_udef_circle_type_record {
    double radius;
    } VNT0_case_udef_circle_type;


typedef struct VNT1_case_udef_square_type_record {
    short side;
    bool filled;
    } XLT_PACKED VNT1_case_udef_square_type;


typedef union {
    VNT0_case_udef_circle_type VNTcase_udef_circle;
    VNT1_case_udef_square_type VNTcase_udef_square;
    } VARIANT_type2;

typedef struct shape_record {
    char name[(8)+1];
    INTER_ARR1 corners;
    INTER_ARR2 marks;
    TURBOSET2 low;
    struct shape_record  *next;
    kind k;
    VARIANT_type2 variant_part;
    } XLT_PACKED shape;
static const XLT_PIECE XLT_layout1[] = {
    {XLT_P_INT, XLT_AT(point, x)},
    {XLT_P_INT, XLT_AT(point, y)},
    {XLT_P_END}};
static const XLT_PIECE XLT_layout2[] = {
    {XLT_P_REAL, XLT_AT(VNT0_case_udef_circle_type, radius)},
    {XLT_P_END}};
static const XLT_PIECE XLT_layout3[] = {
    {XLT_P_INT, XLT_AT(VNT1_case_udef_square_type, side)},
    {XLT_P_BYTE, XLT_AT(VNT1_case_udef_square_type, filled)},
    {XLT_P_END}};
static const XLT_PIECE XLT_layout4[] = {
    {XLT_P_RECORD, XLT_AT(VARIANT_type2, VNTcase_udef_circle), 1, udef_circle, 0, XLT_layout2},
    {XLT_P_RECORD, XLT_AT(VARIANT_type2, VNTcase_udef_square), 1, udef_square, 0, XLT_layout3},
    {XLT_P_END}};
static const XLT_PIECE XLT_layout5[] = {
    {XLT_P_STRING, XLT_AT(shape, name)},
    {XLT_P_RECORD, XLT_AT(shape, corners), 4, 0, 0, XLT_layout1},
    {XLT_P_BYTE, XLT_AT(shape, marks), 2*3},
    {XLT_P_RAW, XLT_AT(shape, low)},
    {XLT_P_POINTER, XLT_AT(shape, next)},
    {XLT_P_BYTE, XLT_AT(shape, k)},
    {XLT_P_VARIANTS, XLT_AT(shape, variant_part), 1, 0, 1, XLT_layout4},
    {XLT_P_END}};
typedef FILE_INFO shapes;
static shapes f; 
static const XLT_PIECE XLT_layout6[] = {
    {XLT_P_STRING, 0, sizeof(char[(10)+1])},
    {XLT_P_END}};
static FILE_INFO g; 
static const XLT_PIECE XLT_layout7[] = {
    {XLT_P_BYTE, 0, sizeof(short)},
    {XLT_P_END}};
static FILE_INFO h; 
static shape s; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLTF_rewrite(&(f),sizeof(shape),XLT_LAYOUT,XLT_layout5);
XLTF_write(&f,"%?",1,&(s));
XLTF_reset(&(g),sizeof(char[(10)+1]),XLT_LAYOUT,XLT_layout6);
XLTF_reset(&(h),sizeof(short),XLT_LAYOUT,XLT_layout7);
return 0;
}
