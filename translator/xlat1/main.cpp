#include <cstdio>

#include "translator.h"

int main(int argc, char** argv) { return xlat1::xlat1_main(argc, argv, stdout, stderr); }
