// The translators' side of the fuzz targets: one pass run on arbitrary bytes in a private
// folder that is the current directory, so that include files, outputs and temporary files
// all stay in it.  After every run no file may be open.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "confine.h"
#include "workspace.h"

namespace fuzz {

using PassMain = int (*)(int argc, char** argv, FILE* std_out, FILE* std_err);

class PassRun {
 public:
  explicit PassRun(const char* pass) : pass_(pass), dir_(pass), sink_(fopen("/dev/null", "w")) {
    if (!sink_ || chdir(dir_.path().c_str()) != 0) check_failed("cannot set up the folder");
  }

  const Workspace& dir() const { return dir_; }

  // The bytes become `input`, translated as "PASS input output" in the emptied folder.
  void run(PassMain pass_main, const char* input, const char* output, const uint8_t* data, size_t size) const {
    dir_.clear();
    if (FILE* f = fopen(input, "wb")) {
      fwrite(data, 1, size, f);
      fclose(f);
    } else {
      check_failed("cannot write the input");
    }
    DescriptorCheck descriptors;
    {
      Confinement confine;
      char* argv[] = {const_cast<char*>(pass_), const_cast<char*>(input), const_cast<char*>(output), nullptr};
      pass_main(3, argv, sink_, sink_);
    }
    descriptors.verify();
  }

 private:
  const char* pass_;
  Workspace dir_;
  FILE* sink_;
};

}  // namespace fuzz
