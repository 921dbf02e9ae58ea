// The script front end: keys come from a key script, the screen is printed as text.
//
// Each script line is a sequence of items: a plain character types that character; <Enter>,
// <Esc>, <Bksp>, <Tab>, <Left>, <Right>, <Up>, <Down>, <Home>, <End>, <Ins>, <Del>, <PgUp>,
// <PgDn>, <F1> ... <F10> type those keys; <Break> is Ctrl-Break; <down:XX> and <up:XX> are a
// raw press and release of the key with hexadecimal scan code XX; <screen> prints the screen
// (trailing blanks trimmed, then a line of 80 '-'); << types a '<'.  Line ends are not keys.
// Items are handed over one at a time, only while the program waits for a key.
#pragma once

#include <deque>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "pc.h"

namespace pc {

struct ScriptError : std::runtime_error {
  explicit ScriptError(const std::string& text) : std::runtime_error(text) {}
};

struct ScriptItem {
  bool show_screen = false;
  KeyStroke keys;
};

// The items of one script line; a ScriptError names the item that is wrong.
std::vector<ScriptItem> parse_script_line(std::string_view line);

// The screen as the script front end prints it.
std::string screen_dump(const Screen& screen);

class ScriptFrontend : public Frontend {
 public:
  ScriptFrontend(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  // Prints the screens the script asks for on the way; when the script has ended, prints the
  // screen and ends the program with status 3.
  void next_key(Pc& pc) override;
  // The beep is the BEL character on standard output.
  void beep() override;
  // After the program's end: the <screen> items left on the line read last (other items are
  // unread keys and are dropped).  Nothing more is read, so a writer that keeps standard
  // input open is never waited for.
  void finish(const Pc& pc);

 private:
  bool next_item(ScriptItem& item);

  std::istream& in_;
  std::ostream& out_;
  std::deque<ScriptItem> pending_;
  int line_ = 0;
};

}  // namespace pc
