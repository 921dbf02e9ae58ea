// Pass two on arbitrary bytes, translated as "xlat2 prog.pa prog.c" in a private folder.
// After every run no file may be open.
#include "pass_run.h"
#include "translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::PassRun pass("xlat2");
  pass.run(xlat2::xlat2_main, "prog.pa", "prog.c", data, size);
  return 0;
}
