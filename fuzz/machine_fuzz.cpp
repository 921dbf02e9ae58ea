// The machine.ini reader on arbitrary bytes.  A description it accepts must be usable: when
// all its drives lie inside the private folder, the whole installation runs on it with the
// default answers (never on folders elsewhere on the host, which the installer would write).
#include <cstdint>
#include <fstream>
#include <string>

#include "installer_run.h"

namespace {

// The default answers of a whole installation.
const char kDefaultRun[] =
    "x\n<Enter>\n<Enter>\ny\n7<Enter>15<Enter>14<Enter>y\ny\ny\nn\nn\n"
    "<down:38>p<up:38>\n<down:38>p<up:38>\nx\nw\n<Enter>\nx\ny\nx\nx\n";

// True when `p` names something inside `dir` without leaving it through "..".
bool inside(const std::filesystem::path& dir, const std::filesystem::path& p) {
  std::filesystem::path rel = p.lexically_normal().lexically_relative(dir);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::InstallerDisks disks("machine");
  const std::filesystem::path& dir = disks.dir().path();
  disks.reset();
  const std::filesystem::path ini = dir / "machine.ini";
  std::ofstream(ini, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  fuzz::DescriptorCheck descriptors;
  pc::Machine machine;
  try {
    machine = pc::read_machine_file(ini);
  } catch (const pc::MachineError&) {
    descriptors.verify();
    return 0;
  }
  descriptors.verify();
  if (machine.drives.empty() || !machine.drive(machine.current_drive))
    fuzz::check_failed("an accepted machine without its current drive");
  for (const pc::DriveConfig& d : machine.drives) {
    if (d.letter < 'A' || d.letter > 'Z') fuzz::check_failed("an accepted drive letter outside A to Z");
    if (!inside(dir, d.folder) || (!d.image.empty() && !inside(dir, d.image))) return 0;
  }
  fuzz::run_dialogue(machine, kDefaultRun);
  descriptors.verify();
  return 0;
}
