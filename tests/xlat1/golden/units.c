#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Units of the program's own: each unit's text is written where the clause that first names
  it ends, its level-0 names with the unit's prefix, its interface routines FORWARD, its
  initialisation as a routine that the program's body calls first. */
/* unit Stack */

#define 	STACK_LIMIT		(10)
typedef short stack_item;
static stack_item stack_depth; 

static void stack_push();



static stack_item stack_pop();


static void stack_clear();


/* unit Store */

static void store_put();



static short store_get();

typedef short INTER_ARR1[10];
static INTER_ARR1 store_cells; 

static void store_put(i, v)
short i; 
short v; 
{

   store_cells[(i)-1] = v;
}



static short store_get(i)
short i; 
{
short Fretval; 

   Fretval = store_cells[(i)-1];
return(Fretval);
}


/* end of unit Store */

static void stack_clear()
{

   stack_depth = 0;
}



static void stack_push(v)
stack_item v; 
{

   stack_depth = stack_depth + 1;
   store_put(stack_depth,v);
}



static stack_item stack_pop()
{
stack_item Fretval; 

   Fretval = store_get(stack_depth);
   stack_depth = stack_depth - 1;
return(Fretval);
}



static void xlt_init_stack()
{

   stack_clear( );
}


/* end of unit Stack */
static short depth; 

static void clear()
{

   depth = 0;
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
XLT_later_layouts = 1;
xlt_init_stack( );
clear( );
stack_push(depth + 1);
stack_push(STACK_LIMIT);
XLTF_write_part(&XLT_CON,"%d",1,stack_pop( )), XLTF_write_part(&XLT_CON,"%c",1,' '), XLTF_write(&XLT_CON,"%d\n",1,depth);
return 0;
}
