// A simulated PC for tests: keys typed in the key-script notation wait in a queue and reach
// the keyboard one item at a time while the code under test waits for a key; when the queue
// is empty the program ends as a finished script does (pc::ProgramEnd with status 3).
#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "pc/pc.h"
#include "pc/script.h"

namespace test_pc {

class KeyQueue : public pc::Frontend {
 public:
  void type(const std::string& script) {
    for (pc::ScriptItem& item : pc::parse_script_line(script))
      if (!item.show_screen) items_.push_back(std::move(item.keys));
  }
  size_t left() const { return items_.size(); }
  void next_key(pc::Pc& pc) override {
    if (items_.empty()) throw pc::ProgramEnd{pc::kInputEndedStatus};
    pc::KeyStroke k = std::move(items_.front());
    items_.pop_front();
    pc.keystroke(k);
  }

 private:
  std::deque<pc::KeyStroke> items_;
};

struct Sim {
  explicit Sim(const pc::Machine& machine = pc::Machine::standard(".")) : pc(machine) {
    pc.set_frontend(&keys);
  }
  Sim& type(const std::string& script) {
    keys.type(script);
    return *this;
  }
  std::string row(int r) const { return pc.screen().row_text(r); }
  uint8_t attr(int r, int c) const { return pc.screen().at(r, c).attr; }
  uint8_t ch(int r, int c) const { return pc.screen().at(r, c).ch; }

  KeyQueue keys;
  pc::Pc pc;
};

}  // namespace test_pc
