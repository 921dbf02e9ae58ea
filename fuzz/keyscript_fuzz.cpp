// The key-script reader with the whole dialogue behind it: the input is the script on a
// standard machine whose A: holds the stand-in DSKPOP.COM.  The run must end (at the latest
// when the script ends, with status 3) and leave no file open.
#include <cstdint>
#include <string>

#include "installer_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::InstallerDisks disks("keys");
  static const pc::Machine machine = pc::Machine::standard(disks.dir().path());
  disks.reset();
  fuzz::DescriptorCheck descriptors;
  int status = fuzz::run_dialogue(machine, std::string(reinterpret_cast<const char*>(data), size));
  if (status < 0 || status > 3) fuzz::check_failed("an exit status install does not have");
  descriptors.verify();
  return 0;
}
