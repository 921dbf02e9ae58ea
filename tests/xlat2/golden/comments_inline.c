#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* A brace comment
  over two lines */
/* A comment (with (nested) parentheses)
   and ')' quoted */
/* before the body */

static void beep()
{

   /* inside the body */
/*===================
 *  INLINE Statement 
 *==================

InLine(
$B0/$07/
         ($CD)/$10);
 *==================*/
}


/*$R+,V-*/
int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_setup_delay();
beep( );
return 0;
}
