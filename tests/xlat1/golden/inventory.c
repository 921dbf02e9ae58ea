#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
#include	"items.in3"
static char (categories[3])[(8)+1] = {"tools", "parts", "misc"};
static TURBOSET vowels;
enum {
    tool,
    part,
    other	};
typedef unsigned char kind;

typedef struct VNT0_case_tool_type_record {
    double weight;
    } VNT0_case_tool_type;


typedef struct VNT1_case_part_type_record {
    short size;
    char code;
    } XLT_PACKED VNT1_case_part_type;


typedef struct VNT2_case_other_type_record {
    } VNT2_case_other_type;


typedef union {
    VNT0_case_tool_type VNTcase_tool;
    VNT1_case_part_type VNTcase_part;
    VNT2_case_other_type VNTcase_other;
    } VARIANT_type3;

typedef struct entry_record {
    word name;
    short count;
    kind k;
    VARIANT_type3 variant_part;
    } XLT_PACKED entry;
typedef entry stock[100];
static stock items; 
static short used; 
static TURBOSET letters; 

static double mass_report(e)
entry *e; 
{
double Fretval; 

   if ((*e).k == tool)
      Fretval = XLT_RMUL((*e).variant_part.VNTcase_tool.weight, (*e).count);
   else 
      Fretval = 0.0;
return(Fretval);
}



static void mark_line_report(e)
entry *e; 
{

   if (XLTSOP_tsincl((int)(*e).name[(1)-1],vowels))
      XLTF_write(&XLT_CON,"%c",1,'*');
   else 
      XLTF_write(&XLT_CON,"%c",1,' ');
}



static void line_report(e, total)
entry *e; 
short *total; 
{
double w; 

   mark_line_report(&((*e)));
   w = mass_report(&((*e)));
   (*total) = (*total) + (*e).count;
   XLTF_write(&XLT_CON,"%*s%*d%8.2lf\n",3,12,(*e).name,5,(*e).count,w);
}



static void report(heading)
word heading; 
{
short i; 
short total; 
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(heading,(20+1));

   XLTF_write(&XLT_CON,"%s\n",1,heading);
   total = 0;
   {
   int UPPER_LIMIT0 = used;
   for (i = 1; i <= UPPER_LIMIT0; ++i)
      {
      line_report(&(items[(i)-1]),&(total));
      if (i == UPPER_LIMIT0) break;
      }
   }
   XLTF_write(&XLT_CON,"%s%d\n",2,"Total: ",total);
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
   vowels =
      XLTSOP_tsmake('a', 'e', 'i', 'o', 'u',SETEND);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
used = 2;
{
XLTA_str_assign(items[(1)-1].name,"hammer");
items[(1)-1].count = 3;
items[(1)-1].k = tool;
items[(1)-1].variant_part.VNTcase_tool.weight = 1.5;
}
{
XLTA_str_assign(items[(2)-1].name,"anvil");
items[(2)-1].count = 1;
items[(2)-1].k = part;
items[(2)-1].variant_part.VNTcase_part.size = 10;
items[(2)-1].variant_part.VNTcase_part.code = 'A';
}
letters =XLTSOP_tsassign(letters,XLTSOP_tsdiff(XLTSOP_tsmake('a', SETTO, 'z',SETEND),vowels));
if (!((XLTSOP_tsincl((int)'h',letters))))
   report(categories[(1)-1]);
else 
   report(XLTST_concat("all ",categories[(3)-1]));
return 0;
}
