// The terminal front end: the PC screen drawn with ANSI colours, the terminal's keys turned
// into PC keystrokes, the terminal restored on every way out.
//
// What the terminal reports is turned into the scan codes a PC keyboard would send: a typed
// character is its key (with left shift held for a shifted character), Alt+key and Ctrl+key
// are the modifier pressed, the key pressed and released, the modifier released; function
// keys, arrows and their shifted, Ctrl and Alt forms likewise.  A terminal cannot report a
// shift, Ctrl or Alt key on its own, nor tell left from right shift (shift is taken as the
// left one), nor Ctrl-H, Ctrl-I, Ctrl-J and Ctrl-M from Backspace, Tab and Enter.  Ctrl-C is
// Ctrl-Break.
#pragma once

#include <termios.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pc.h"

namespace pc {

// Turns terminal input bytes into keystrokes.
class TerminalDecoder {
 public:
  void feed(std::string_view bytes) { pending_ += bytes; }
  bool has_pending() const { return !pending_.empty(); }
  // The next keystroke.  An escape sequence that may still be incomplete waits for more bytes
  // unless `flush` says that no more came in time (a lone Esc is then the Esc key).
  std::optional<KeyStroke> next(bool flush);

 private:
  std::string pending_;
};

// The whole screen as one frame of ANSI sequences: every cell in its colours (blink too),
// then the cursor at the PC cursor.
std::string render_frame(const Screen& screen);

class TerminalFrontend : public Frontend {
 public:
  // Puts the terminal on `in_fd`/`out_fd` into raw mode and onto its alternate screen.
  TerminalFrontend(int in_fd, int out_fd);
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void next_key(Pc& pc) override;
  void beep() override;
  void clock_read(const Pc& pc) override;
  // Reads and drops what the terminal has delivered, and any half-decoded sequence.
  void drop_type_ahead() override;
  // Draws the screen when it changed since the last frame or the terminal changed size.  A
  // terminal smaller than the PC screen gets a notice instead, until it grows (keys typed
  // meanwhile are dropped) or Esc or Ctrl-C ends the installer with TerminalTooSmall.
  void draw(const Pc& pc);

 private:
  // Shows the notice and waits until the terminal holds the screen.
  void wait_for_room(int cols, int rows);

  int in_;
  int out_;
  TerminalDecoder decoder_;
  uint64_t drawn_version_ = ~uint64_t{0};
  int drawn_cols_ = 0, drawn_rows_ = 0;  // the terminal's size at the last frame
};

// The user ended the installer while the terminal was too small for its screen.
struct TerminalTooSmall : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Puts the terminal back as it was; safe to call from a signal handler and more than once.
void restore_terminal();

}  // namespace pc
