// Actions shared by both passes' rule sets: the pieces that read on by themselves through the
// character reader (quoted literals, INLINE blocks, numbers before "..") and the opening of
// include files.  Each rule set supplies the reader of its own generated scanner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scan_core.h"

namespace scanner {

class LexerBase {
 public:
  explicit LexerBase(ScanCore& core) : core_(core) {}
  virtual ~LexerBase() = default;

  ScanCore& core() { return core_; }

  // The character reader: 0 at the end of the current file.  Pushing back a newline lowers
  // the line counter again.
  virtual int read_char() = 0;
  virtual void unread_char(int c) = 0;
  // Ends the run with a fatal diagnostic.
  [[noreturn]] virtual void fatal(const std::string& message) = 0;

  // After an opening quote: the characters up to the closing quote, a doubled quote standing
  // for one; `doubled` marks which quotes came from a doubled quote.
  std::string read_literal(std::vector<bool>& doubled);
  // After "inline(": the characters up to the parenthesis that balances it (not included).
  std::string read_inline();
  // The token text ends in a period that starts "..": both periods are given back, the
  // period is dropped from the token text, and the result is true.
  bool period_starts_range();
  // The 16-bit value of the hex digits after "$".
  static uint16_t hex_value(const std::string& text);
  // Opens an include file and makes it and its output current.  `out_text` is the output
  // name; the messages name what cannot be opened.
  void open_include(const std::string& in_name, const std::string& out_name,
                    const std::string& no_input, const std::string& no_output);

 protected:
  ScanCore& core_;
};

}  // namespace scanner
