/* The program's entry: runs the translated main body and ends with status 0.  Kept alone in its
   own object so that it is linked only into programs that have no main of their own. */
int XLT_program_main(int argc, char **argv);

int main(int argc, char **argv) {
  XLT_program_main(argc, argv);
  return 0;
}
