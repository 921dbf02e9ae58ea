#include	<stdio.h>
#include	<string.h>
#include	<turbo.h>
int XLT_paramcount;
char **XLT_paramstr;
unsigned char huge * XLT_mem_array = 0;
unsigned int huge * XLT_memw_array = 0;
/* Counts the words, letters and digits of a text file. */

#define 	MAXLEN		(80)
static TURBOSET LETTERS;
typedef char line[(MAXLEN)+1];
typedef short tally[10];
static FILE_INFO f; 
static line s; 
static line w; 
static short i; 
static short words; 
static short caps; 
static char c; 
static tally digits; 
static bool inword; 
static double ratio; 

static char* upper(t)
line t; 
{
short k; 
line Fretval; 
Fretval[0] = '\0';
INIT_STR_PASS_BY_VALUE;
STR_PASS_BY_VALUE(t,(MAXLEN+1));

   {
   int UPPER_LIMIT0 = XLT_LENGTH(t);
   for (k = 1; k <= UPPER_LIMIT0; ++k)
      {
      XLT_STR_PUT(t,k,XLTV_upcase((*XLT_STR_AT(t,k))));
      if (k == UPPER_LIMIT0) break;
      }
   }
   XLTA_str_assign(Fretval,t);
return(XLTS_result(Fretval));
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
   LETTERS =
      XLTSOP_tsmake('A', SETTO, 'Z', 'a', SETTO, 'z',SETEND);
}


int main (argc,argv)
int argc;
char *argv[];
{
XLT_paramcount = argc - 1;
XLT_paramstr = argv;
XLT_initialise_statics();
XLT_setup_delay();
XLTF_assign(&(f),"input.txt");
XLTF_reset(&(f),sizeof(char),0,0L);
words = 0;
caps = 0;
{
int UPPER_LIMIT1 = '9';
for (c = '0'; c <= UPPER_LIMIT1; ++c)
   digits[(c)-48] = 0;
c--;
}
while (!(XLTF_eof(&(f))))
   {
   XLTF_read(&f,"%s\n",1,s);
   inword = FALSE;
   {
   int UPPER_LIMIT2 = XLT_LENGTH(s);
   for (i = 1; i <= UPPER_LIMIT2; ++i)
      {
      {
      c = (*XLT_STR_AT(s,i));
      if (XLTSOP_tsincl((int)c,LETTERS))
         {
         if (!(inword))
            words = words + 1;
         inword = TRUE;
         }
      else 
         inword = FALSE;
      switch ((int)(c)) {
         case (int)'A':
         case 66:
         case 67:
         case 68:
         case 69:
         case 70:
         case 71:
         case 72:
         case 73:
         case 74:
         case 75:
         case 76:
         case 77:
         case 78:
         case 79:
         case 80:
         case 81:
         case 82:
         case 83:
         case 84:
         case 85:
         case 86:
         case 87:
         case 88:
         case 89:
         case (int)'Z':
            caps = caps + 1;
            break;
         case (int)'0':
         case 49:
         case 50:
         case 51:
         case 52:
         case 53:
         case 54:
         case 55:
         case 56:
         case (int)'9':
            digits[(c)-48] = digits[(c)-48] + 1;
            break;
         default:
            break;
      }
      }
      if (i == UPPER_LIMIT2) break;
      }
   }
   }
XLTF_close(&(f));
XLTA_str_assign(w,upper(XLTST_copy(s,1,5)));
if (words > 0)
   ratio = XLT_RDIV(caps, words);
else 
   ratio = 0.0;
XLTF_write(&XLT_CON,"%s%*d%s%6.2lf\n",4,"words: ",5,words," capitals per word: ",ratio);
{
int UPPER_LIMIT3 = '9';
for (c = '0'; c <= UPPER_LIMIT3; ++c)
   if (digits[(c)-48] > 0)
      XLTF_write(&XLT_CON,"%c%s%d\n",3,c,": ",digits[(c)-48]);
c--;
}
sprintf(w,"%d",words);
XLTF_write(&XLT_CON,"%s\n",1,XLTST_concat(2,w,XLTS_ch2str('!')));
return 0;
}
