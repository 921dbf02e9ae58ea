// The installer's side of the fuzz targets: the disks of a fresh run laid out in a private
// folder (A: holding the stand-in DSKPOP.COM, C: empty), and the whole dialogue run there
// with a key script, as install runs it in script mode.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "dialogue.h"
#include "pc/machine.h"
#include "pc/script.h"
#include "workspace.h"

namespace fuzz {

class InstallerDisks {
 public:
  explicit InstallerDisks(const char* tag) : dir_(tag) {
    std::ifstream in(STANDIN_COM, std::ios::binary);
    standin_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (standin_.empty()) check_failed("no stand-in DSKPOP.COM at " STANDIN_COM);
  }

  const Workspace& dir() const { return dir_; }

  // Empties the folder and lays out the disks again.
  void reset() const {
    dir_.clear();
    std::filesystem::create_directory(dir_.path() / "A");
    std::filesystem::create_directory(dir_.path() / "C");
    std::ofstream(dir_.path() / "A" / "DSKPOP.COM", std::ios::binary) << standin_;
  }

 private:
  Workspace dir_;
  std::string standin_;
};

// Runs the installation with `keys` as the key script; returns the exit status.  Anything
// but the program's own endings (a status, a faulty script line) escapes as a finding.
inline int run_dialogue(const pc::Machine& machine, const std::string& keys) {
  std::istringstream in(keys);
  std::ostringstream screens;
  pc::Pc pc(machine);
  pc::ScriptFrontend script(in, screens);
  pc.set_frontend(&script);
  int status = 0;
  try {
    try {
      install::run_installation(pc);
    } catch (const pc::ProgramEnd& end) {
      status = end.status;
    }
    if (status != pc::kInputEndedStatus) script.finish(pc);
  } catch (const pc::ScriptError&) {
    status = 2;
  }
  return status;
}

}  // namespace fuzz
