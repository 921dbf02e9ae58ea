// The keyboard as the PC sees it: keystrokes are sequences of scan-code bytes (bit 7 set on a
// release) that arrive through the keyboard interrupt, and the BIOS's own interrupt handler
// turns them into key words (scan code in the high byte, ASCII code or 0 in the low byte) in
// its key buffer, keeps the shift flags and the Ctrl-Break flag.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace pc {

// Bits of the BIOS keyboard flag byte.
inline constexpr uint8_t kRightShiftFlag = 0x01;
inline constexpr uint8_t kLeftShiftFlag = 0x02;
inline constexpr uint8_t kCtrlFlag = 0x04;
inline constexpr uint8_t kAltFlag = 0x08;

// Scan codes of the keys the installer and its front ends name.
namespace scan {
inline constexpr uint8_t kEsc = 0x01;
inline constexpr uint8_t kBackspace = 0x0E;
inline constexpr uint8_t kTab = 0x0F;
inline constexpr uint8_t kEnter = 0x1C;
inline constexpr uint8_t kCtrl = 0x1D;
inline constexpr uint8_t kLeftShift = 0x2A;
inline constexpr uint8_t kRightShift = 0x36;
inline constexpr uint8_t kAlt = 0x38;
inline constexpr uint8_t kF1 = 0x3B;  // F1 to F10 are 0x3B to 0x44
inline constexpr uint8_t kBreak = 0x46;  // Scroll Lock; with Ctrl it is Break
inline constexpr uint8_t kHome = 0x47;
inline constexpr uint8_t kUp = 0x48;
inline constexpr uint8_t kPageUp = 0x49;
inline constexpr uint8_t kLeft = 0x4B;
inline constexpr uint8_t kRight = 0x4D;
inline constexpr uint8_t kEnd = 0x4F;
inline constexpr uint8_t kDown = 0x50;
inline constexpr uint8_t kPageDown = 0x51;
inline constexpr uint8_t kInsert = 0x52;
inline constexpr uint8_t kDelete = 0x53;
inline constexpr uint8_t kRelease = 0x80;
}  // namespace scan

// What one key action sends: scan-code bytes in order.
using KeyStroke = std::vector<uint8_t>;

// The key `scan` pressed and released while the modifier keys of `flags` (kCtrlFlag,
// kAltFlag, kLeftShiftFlag, kRightShiftFlag) are held: modifiers pressed first, released last.
KeyStroke key_with(uint8_t scan, uint8_t flags = 0);
// The key that types a character on a US keyboard, and whether shift is held for it.
struct CharKey {
  uint8_t scan;
  bool shifted;
};
std::optional<CharKey> char_key(char ch);
// Typing a character on a US keyboard: its key, with left shift held when the character is a
// shifted one; CR, tab, Esc and backspace type their keys.  Empty when no key types `ch`.
KeyStroke typed_char(char ch);

class KeyboardBios {
 public:
  // The BIOS keyboard interrupt's work for one scan-code byte.
  void interrupt(uint8_t code);

  bool ready() const { return !buffer_.empty(); }
  uint16_t take();  // the oldest key word; 0 when the buffer is empty
  uint8_t shift_flags() const { return shift_flags_; }
  bool break_flag = false;  // bit 7 of the BIOS byte at 40:71

 private:
  std::optional<uint16_t> translate(uint8_t scan) const;

  std::deque<uint16_t> buffer_;
  uint8_t shift_flags_ = 0;
};

}  // namespace pc
