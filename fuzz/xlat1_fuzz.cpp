// Pass one on arbitrary bytes: the input is prog.pas in a private folder that is the current
// directory, translated as "xlat1 prog.pas prog.pa", so that include files, their outputs and
// the routines' temporary files all stay in the folder.  After every run no file may be open
// and no temporary file (TCxxxxxx) may be left.
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "confine.h"
#include "translator.h"
#include "workspace.h"

namespace {

struct Setup {
  fuzz::Workspace dir{"xlat1"};
  FILE* sink = fopen("/dev/null", "w");
  Setup() {
    if (!sink || chdir(dir.path().c_str()) != 0) fuzz::check_failed("cannot set up the folder");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  setup.dir.clear();
  if (FILE* f = fopen("prog.pas", "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    fuzz::check_failed("cannot write the input");
  }
  fuzz::DescriptorCheck descriptors;
  {
    fuzz::Confinement confine;
    char* argv[] = {const_cast<char*>("xlat1"), const_cast<char*>("prog.pas"),
                    const_cast<char*>("prog.pa"), nullptr};
    xlat1::xlat1_main(3, argv, setup.sink, setup.sink);
  }
  descriptors.verify();
  if (setup.dir.count("TC", 8) != 0) fuzz::check_failed("a temporary file was left behind");
  return 0;
}
