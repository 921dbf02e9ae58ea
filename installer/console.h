// The installer's console and keyboard layer: screen clearing and cursor placement,
// character output, the message printer with its colour escapes, the keyboard readers, the
// line editor, the yes/no question, the numbered screens, the colour menu, the capture of the
// pop-up key combination, the clock-tick wait and the beep.  Everything goes through the
// simulated PC's BIOS services.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pc/pc.h"

namespace install {

using pc::Pc;

// Attributes the installer uses.
inline constexpr uint8_t kNormal = 7;        // light grey on black
inline constexpr uint8_t kBright = 15;       // bright white
inline constexpr uint8_t kYellow = 14;
inline constexpr uint8_t kLightCyan = 11;
inline constexpr uint8_t kLightGreen = 10;
inline constexpr uint8_t kBlockCursor = 0x87;  // blinking light grey

// Key codes as key_read returns them.
inline constexpr int kEnterKey = 13;
inline constexpr int kEscKey = 27;
inline constexpr int kBackspaceKey = 8;
inline constexpr int kLeftKey = 0x4B + 0x80;
inline constexpr int kBreakKey = -1;  // compared by its low byte, 0xFF

// One argument of msg_print: a 16-bit word (a number, a character, an attribute) or a text.
class MsgArg {
 public:
  MsgArg(int word) : word_(static_cast<uint16_t>(word)) {}
  MsgArg(const char* text) : text_(text), is_text_(true) {}
  MsgArg(std::string_view text) : text_(text), is_text_(true) {}
  MsgArg(const std::string& text) : text_(text), is_text_(true) {}

  uint16_t word() const { return is_text_ ? 0 : word_; }
  std::string_view text() const { return is_text_ ? text_ : std::string_view(); }

 private:
  uint16_t word_ = 0;
  std::string_view text_;
  bool is_text_ = false;
};

void con_clear(Pc& pc);
void con_goto(Pc& pc, int row, int col);
void con_putc(Pc& pc, uint8_t ch, uint8_t attr);

// Formatted output: %a sets the attribute, %e clears to the end of the line, %s %c %d %x %D
// print texts, characters and numbers (with an optional 0 and width), %n skips an argument,
// %% prints a percent sign.  A missing argument reads as 0 or an empty text.  Returns 0.
int msg_vprint(Pc& pc, std::string_view format, std::span<const MsgArg> args);
template <class... Args>
int msg_print(Pc& pc, std::string_view format, const Args&... args) {
  const std::array<MsgArg, sizeof...(Args)> list{MsgArg(args)...};
  return msg_vprint(pc, format, list);
}

int key_ready(Pc& pc);  // -1 when a key is waiting, else 0
// Waits for a key: its ASCII code, or its scan code + 0x80 when it has none; -1 (0xFF in the
// low byte) when Ctrl-Break was pressed.
int key_read(Pc& pc);
void key_flush(Pc& pc);

// The line editor: at most `max_length` characters into `text`; Esc erases the line,
// Backspace and Left erase one character.  Returns the length at ENTER, or -1 (with an empty
// text) at Ctrl-Break.  With `block_cursor` a blinking block marks the input position.
int line_input(Pc& pc, std::string& text, int max_length, bool block_cursor);

int ask_yes_no(Pc& pc);    // 1 for Y or y, 0 for N or n; other keys beep
int wait_any_key(Pc& pc);  // prompts, then returns the key

// Numbered screens: lists of lines printed with msg_print and the screen's two arguments.
using ScreenTable = std::array<std::vector<std::string_view>, 21>;
const ScreenTable& installer_screens();
void show_screen(Pc& pc, int number, MsgArg first, MsgArg second);
void show_screen(Pc& pc, const ScreenTable& table, int number, MsgArg first, MsgArg second);
void show_screen(Pc& pc, const ScreenTable& table, int number, std::initializer_list<MsgArg> args);

// The colour menu: returns the attribute (0 to 127) chosen for the text `name`.
int pick_color(Pc& pc, std::string_view name);
// The decimal number of a colour answer: leading blanks, then digits only; -1 when invalid.
int parse_color_number(std::string_view text);

struct HotKey {
  uint8_t shift_mask = 0;  // right shift 0x01, left shift 0x02, Ctrl 0x04, Alt 0x08
  uint8_t scan = 0;        // the other key
  bool operator==(const HotKey&) const = default;
};
// Captures one key combination through a keyboard interrupt handler of its own: complete at
// the first key release after a non-shift key was pressed.
HotKey capture_hot_key(Pc& pc);

void tick_wait(Pc& pc, uint16_t ticks);  // until the tick counter has advanced that far
void beep(Pc& pc);

}  // namespace install
