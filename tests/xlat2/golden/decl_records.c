#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct inner_record {
    short a;
    } inner;
typedef struct INTER_REC1_record {
    double u;
    double v;
    } INTER_REC1;
enum {
    small,
    large	};
typedef unsigned char INTER_ENUM2;
typedef struct outer_record {
    INTER_REC1 p;
    INTER_ENUM2 kind;
    inner tail;
    } XLT_PACKED outer;

typedef struct VNT0_case_2_type_record {
    short x;
    short y;
    } VNT0_case_2_type;


typedef struct VNT1_case_3_type_record {
    double r;
    } VNT1_case_3_type;


typedef union {
    VNT0_case_2_type VNTcase_2;
    VNT1_case_3_type VNTcase_3;
    } VARIANT_type2;

typedef struct shape_record {
    char name[(8)+1];
    short tag;
    VARIANT_type2 variant_part;
    } XLT_PACKED shape;

typedef struct VNT3_case_65_type_record {
    short a;
    } VNT3_case_65_type;


typedef struct VNT4_case_66_type_record {
    char b;
    } VNT4_case_66_type;


typedef union {
    VNT3_case_65_type VNTcase_65;
    VNT4_case_66_type VNTcase_66;
    } VARIANT_type5;

typedef struct letter_record {
    VARIANT_type5 variant_part;
    } letter;
typedef struct INTERM_REC000_record {
    short f;
    } INTERM_REC000;
static INTERM_REC000 anon; 
enum {
    off,
    on	};
typedef unsigned char INTERM_ENUM1;
static INTERM_ENUM1 mode; 
typedef short INTER_ARR3[4];
static INTER_ARR3 list; 
typedef char INTER_ARR4[2];
typedef INTER_ARR4 INTER_ARR5[2];
static INTER_ARR5 grid; 
static outer o; 
static shape s; 
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
s.variant_part.VNTcase_2.x = 1;
s.variant_part.VNTcase_3.r = 2.0;
o.p.u = s.variant_part.VNTcase_3.r;
return 0;
}
