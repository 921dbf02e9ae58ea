// Pass two on arbitrary bytes: the input is prog.pa in a private folder that is the current
// directory, translated as "xlat2 prog.pa prog.c", so that include files and their outputs
// stay in the folder.  After every run no file may be open.
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "confine.h"
#include "translator.h"
#include "workspace.h"

namespace {

struct Setup {
  fuzz::Workspace dir{"xlat2"};
  FILE* sink = fopen("/dev/null", "w");
  Setup() {
    if (!sink || chdir(dir.path().c_str()) != 0) fuzz::check_failed("cannot set up the folder");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  setup.dir.clear();
  if (FILE* f = fopen("prog.pa", "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    fuzz::check_failed("cannot write the input");
  }
  fuzz::DescriptorCheck descriptors;
  {
    fuzz::Confinement confine;
    char* argv[] = {const_cast<char*>("xlat2"), const_cast<char*>("prog.pa"),
                    const_cast<char*>("prog.c"), nullptr};
    xlat2::xlat2_main(3, argv, setup.sink, setup.sink);
  }
  descriptors.verify();
  return 0;
}
