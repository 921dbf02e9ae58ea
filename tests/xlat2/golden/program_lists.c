#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* A sorted list of numbers read from the keyboard. */
typedef struct item_record  *link;
typedef struct item_record {
    short value;
    link next;
    } XLT_PACKED item;
static link head; 
static short n; 
static short count; 

static void udef_insert(v, list)
short v; 
link *list; 
{
link cell; 
link here; 

   cell = (item *)malloc(sizeof(item));
   cell->value = v;
   if ((((*list) == NIL) || (v < (*list)->value)))
      {
      cell->next = (*list);
      (*list) = cell;
      }
   else 
      {
      here = (*list);
      while (((here->next != NIL) && (here->next->value < v)))
         here = here->next;
      cell->next = here->next;
      here->next = cell;
      }
}



static short total(list)
link list; 
{
short sum; 
short Fretval; 

   sum = 0;
   while (list != NIL)
      {
      sum = sum + list->value;
      list = list->next;
      }
   Fretval = sum;
return(Fretval);
}



static void show(list)
link list; 
{

   while (list != NIL)
      {
      XLTF_write(&XLT_CON,"%*d",1,6,list->value);
      list = list->next;
      }
   XLTF_write(&XLT_CON,"\n",0,0L);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
head = NIL;
count = 0;
do
   {
   XLTF_read(&XLT_KBD,"%hd\n",1,&(n));
   if (n != 0)
      {
      udef_insert(n,&(head));
      count = XLT_SUCC(count);
      }
   }
while (!(n == 0));
show(head);
XLTF_write(&XLT_CON,"%s%d%s%d\n",4,"Sum of ",count," numbers: ",total(head));
free(head);
return 0;
}
