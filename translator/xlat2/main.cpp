#include <cstdio>

#include "large_pages.h"
#include "translator.h"

int main(int argc, char** argv) {
  scanner::large_pages_start();
  return xlat2::xlat2_main(argc, argv, stdout, stderr);
}
