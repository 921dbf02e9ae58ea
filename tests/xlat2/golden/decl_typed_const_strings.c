#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
typedef struct person_record {
    char name[(10)+1];
    char grade;
    short age;
    } person;
typedef char (INTER_ARR1[2])[(2)+1];
typedef struct entry_record {
    char tag[(4)+1];
    INTER_ARR1 marks;
    } entry;
typedef char (grid[2][3])[(3)+1];
typedef short  *pint;
static person tom = {"A", 'B', 7};
static char (names[3])[(5)+1] = {"Tom", "A", ""};
static grid cells = {{"a", "bc", "d"}, {"", "e", "f"}};
static entry e = {"X", {"a", "bc"}};
static char chars[2] = {'x', 'y'};
static pint nothing = NIL;
static pint links[2] = {NIL, NIL};
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLTF_write(&XLT_CON,"%s%c%s%s%s%c%s\n",7,tom.name,tom.grade,names[(2)-1],cells[(2)-1][( 3)-1],e.marks[(1)-1],chars[(1)-1],((nothing == NIL)?"TRUE":"FALSE"));
return 0;
}
