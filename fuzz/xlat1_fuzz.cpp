// Pass one on arbitrary bytes, translated as "xlat1 prog.pas prog.pa" in a private folder.
// After every run no file may be open and no temporary file (TCxxxxxx) may be left.
#include "pass_run.h"
#include "translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::PassRun pass("xlat1");
  pass.run(xlat1::xlat1_main, "prog.pas", "prog.pa", data, size);
  if (pass.dir().count("TC", 8) != 0) fuzz::check_failed("a temporary file was left behind");
  return 0;
}
