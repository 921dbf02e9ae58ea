#include <cstdio>

#include "translator.h"

int main(int argc, char** argv) { return xlat2::xlat2_main(argc, argv, stdout, stderr); }
